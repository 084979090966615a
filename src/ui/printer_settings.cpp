#include "ui/printer_settings.h"

#include <QPrinter>

#include "ui/app_settings.h"

namespace {

const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");
const QString kAnswerSheetKey = QStringLiteral("Settings/PrintAnswerSheet");

} // namespace

CPrinterSettings::CPrinterSettings() = default;
CPrinterSettings::~CPrinterSettings() = default;

QPrinter &CPrinterSettings::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

int CPrinterSettings::PreviewPages()
{
    return OpenAppSettings()->value(kPreviewPagesKey, 0).toInt();
}

void CPrinterSettings::SetPreviewPages(int nPages)
{
    OpenAppSettings()->setValue(kPreviewPagesKey, nPages);
}

bool CPrinterSettings::AnswerSheet()
{
    return OpenAppSettings()->value(kAnswerSheetKey, false).toBool();
}

void CPrinterSettings::SetAnswerSheet(bool on)
{
    OpenAppSettings()->setValue(kAnswerSheetKey, on);
}
