// The colour bar: a dockable tool bar with one swatch per puzzle colour and the two cell
// markers. The pressed swatch is the view's current colour (the one F fills with); a click
// makes a swatch current, a double-click also fills the selection with it.
#pragma once

#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "model/puzzle.h"

class CKelmoraDoc;
class CKelmoraView;
class QButtonGroup;

// A swatch button that also reports double-clicks.
class CSwatchButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class CColorBar : public QToolBar
{
    Q_OBJECT

public:
    // Swatches show the puzzle's colours with their exact RGB.
    explicit CColorBar(CKelmoraDoc *pDoc, QWidget *parent = nullptr);

    // The view whose current colour the bar shows and sets; null detaches.
    void SetView(CKelmoraView *pView);

    // The cell code of each swatch, markers first (CELL_UNDECIDED, CELL_BLANK, colours).
    std::vector<int> SwatchCodes() const;
    // The swatch of a code, or null when the bar shows none.
    CSwatchButton *Swatch(int code) const;
    // The code of the pressed swatch, or nothing pressed: CELL_UNDECIDED - 1.
    int PressedCode() const;

    // Brings swatches, pressed state and enabled state in line with the document and view.
    void Refresh();

private:
    void Rebuild(const std::vector<ColorRef> &colors);
    QIcon SwatchIcon(int code, ColorRef color) const;
    void OnSwatchClicked(int code);
    void OnSwatchDoubleClicked(int code);

    CKelmoraDoc *m_pDoc;
    CKelmoraView *m_pView = nullptr;
    QButtonGroup *m_pGroup;
    std::vector<CSwatchButton *> m_swatches; // in the order of SwatchCodes
    std::vector<QAction *> m_actions; // the swatches' and the separator's
    std::vector<ColorRef> m_shownColors;
    bool m_bBuilt = false;
};
