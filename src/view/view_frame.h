// What the window around a view offers it. A view made without one (as in tests) does without:
// no status panes, no commands and no printer of its own.
#pragma once

class CCommandTable;
class CPrinterSettings;

class CViewFrame
{
public:
    virtual CCommandTable &CommandTable() = 0;
    virtual CPrinterSettings &PrinterSettings() = 0;
    // Gives the first status pane to the analysis progress text, or back to the prompts.
    virtual void SetAnalysisPane(bool bOn) = 0;
    // Refreshes the status panes now instead of at the next update pass.
    virtual void UpdateStatusBar() = 0;

protected:
    ~CViewFrame() = default;
};
