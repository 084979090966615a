// The colour editor: three five-step sliders for red, green and blue, an exact "#RRGGBB"
// field beside them with a button for Qt's colour dialog, and a swatch.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "model/puzzle.h"
#include "ui/color_palette.h"

// The caller sets m_bChange and m_color, runs exec() and reads m_color after
// QDialog::Accepted. A slider movement snaps its own channel to the slider's level and leaves
// the other two as they are, so OK without touching a slider hands back the caller's colour
// even when its channels are off the five levels. The field and the colour dialog set all
// three channels exactly.
class CColorEditDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CColorEditDlg(QWidget *parent = nullptr);

    QSlider m_sliderRed;
    QSlider m_sliderGreen;
    QSlider m_sliderBlue;
    QLineEdit m_editHex; // "#RRGGBB"
    QPushButton m_btnPick; // opens Qt's colour dialog
    bool m_bChange = false; // changing an existing colour (else adding one)
    ColorRef m_color = 0;

    // Slider position 0..4 of a channel value: 0..31 → 0, 32..95 → 1, ... 224..255 → 4.
    static int PosOfChannel(int value) { return (value + 32) / 64; }
    // Channel value of a slider position: 0, 64, 128, 192, 255.
    static int ChannelOfPos(int pos) { return CColorPalette::Level(pos); }

    // The colour the swatch shows now.
    QColor SwatchColor() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
    void OnHScroll(const QSlider *pSlider);
    void OnHexEdited(bool bFinished);
    void OnPickColor();
    // Takes an exact colour: the sliders move to the nearest levels without snapping it.
    void SetExactColor(ColorRef color);
    void UpdateSwatch();

    QFrame m_swatch;
};
