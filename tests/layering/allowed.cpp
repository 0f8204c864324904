// What the layering checks refuse elsewhere is fine for the program itself.
#include "headlessrun.h"
#include "linux/localpeer.h"
#include "linux/processlauncher.h"
#include "wendrow/wendrow.h"

#include <QWidget>
