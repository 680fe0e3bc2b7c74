#pragma once

#include <QIcon>

namespace vorlan {

// The server tree's 16 x 16 images by node level: 0 a group of computers (the root), 1 a computer
// with a link mark (a server), 2 a database cylinder, 3 a table grid.
QIcon TreeImage(int level);
// The program's icon: a table grid with an arrow into a page of code.
QIcon ProgramIcon();

} // namespace vorlan
