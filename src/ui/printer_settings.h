// The printer shared by printer setup, printing and print preview, and how many pages the
// preview shows.
#pragma once

#include <memory>

class QPrinter;

class CPrinterSettings
{
public:
    CPrinterSettings();
    ~CPrinterSettings();
    CPrinterSettings(const CPrinterSettings &) = delete;
    CPrinterSettings &operator=(const CPrinterSettings &) = delete;

    // Made at first use, so a program that never prints never starts the printing system.
    QPrinter &Printer();

    // Print preview page count, kept in the settings ("Settings"/"PreviewPages"; 0 = not set).
    static int PreviewPages();
    static void SetPreviewPages(int nPages);
    // Whether prints get the answer sheet as a second page: the print dialog's last choice
    // ("Settings"/"PrintAnswerSheet"), followed by print direct and the preview.
    static bool AnswerSheet();
    static void SetAnswerSheet(bool on);

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};
