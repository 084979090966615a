#include <QKeyEvent>

#include "view/kelmora_view.h"

void CKelmoraView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        OnZoomIn();
        break;
    case Qt::Key_PageUp:
        OnZoomOut();
        break;
    default:
        // Other keys are not the view's; in particular the scroll area must not page with them.
        event->ignore();
        return;
    }
    event->accept();
}
