// The dialog that turns a picture into a puzzle: the picture beside the grid it becomes, with
// the width in cells, the number of colours, the clean-up of small regions, snapping to the
// palette and the background, which a click on the picture can pick. Under the grid it says
// whether the grid has no blank cell and what the uniqueness check makes of its clues.
#pragma once

#include <QDialog>
#include <QImage>

#include "exchange/imaging_api.h"
#include "imaging/pixel_picture.h"
#include "model/puzzle.h"

class CPreviewCheck;
struct PreviewVerdict;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Every change of a setting converts the picture again and shows the result at once; the check
// of its clues follows from a worker.
class CPictureImportDlg : public QDialog
{
    Q_OBJECT

public:
    // Settings the options leave open (a width or colour count of 0) start where the picture
    // suggests: its own size when it is pixel art or small, else 50 cells across; its own
    // colours when they are few, else 6.
    CPictureImportDlg(
        const QImage &picture, const ImageReadOptions &options, QWidget *parent = nullptr);

    ImageReadOptions Options() const;
    // The puzzle of the current settings (empty when they cannot be met) and its picture.
    const Puzzle &Result() const { return m_result; }
    const QImage &PreviewImage() const { return m_preview; }
    // Makes the colour of the picture's pixel (x, y) the background, as a click on it does.
    void PickBackground(int x, int y);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void UpdatePreview();
    void ShowVerdict(const PreviewVerdict &verdict);

    PixelPicture m_pixels;
    ImageReadOptions m_base;
    Puzzle m_result;
    QImage m_preview;
    QLabel *m_pSource = nullptr;
    QLabel *m_pPreview = nullptr;
    QLabel *m_pSummary = nullptr;
    QLabel *m_pNoBlank = nullptr;
    QLabel *m_pCheck = nullptr;
    CPreviewCheck *m_pChecker = nullptr;
    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pColors = nullptr;
    QSpinBox *m_pCleanUp = nullptr;
    QCheckBox *m_pSnap = nullptr;
    QComboBox *m_pBackground = nullptr;
    QLineEdit *m_pBackgroundColor = nullptr;
    QSpinBox *m_pThreshold = nullptr;
};

// Runs the dialog; on OK puts its settings in `options` and returns true.
bool RunPictureImportDlg(QWidget *parent, const QImage &picture, ImageReadOptions &options);
