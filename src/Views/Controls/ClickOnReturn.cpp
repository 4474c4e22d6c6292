#include "Views/Controls/ClickOnReturn.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tolvo {

bool clickOnReturn(QAbstractButton& button, const QKeyEvent& event) {
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && !event.isAutoRepeat()) {
        button.click();
        return true;
    }
    return false;
}

} // namespace tolvo
