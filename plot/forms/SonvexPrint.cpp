#include "plot/forms/SonvexPrint.h"

namespace plot {

TSonvexPrint* SonvexPrint = nullptr;

TSonvexPrint::TSonvexPrint(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Sonvexw - WinPrint"));
}

}  // namespace plot
