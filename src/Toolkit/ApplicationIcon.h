#pragma once

#include <QIcon>

namespace tolvo {

// The logo as the windows' icon, ready-drawn at the sizes that title bars, task lists and
// window switchers ask for, so none of them has to scale a neighbouring size.
QIcon applicationIcon();

} // namespace tolvo
