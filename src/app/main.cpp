#include <QApplication>

#include "app/kelmora_app.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmora"));
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));

    CKelmoraApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
