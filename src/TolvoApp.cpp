#include "Toolkit/Font.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvo"));
    tolvo::loadFonts();
    QApplication::setFont(tolvo::font(13));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tolvo"));
    window.setMinimumSize(920, 760);
    window.resize(920, 760);
    window.show();
    return QApplication::exec();
}
