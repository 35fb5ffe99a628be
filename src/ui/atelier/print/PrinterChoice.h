#pragma once

// The desktop's printer dialog: the user picks a printer and its settings,
// then the document is painted on it page by page.
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace PrinterChoice {
enum class Outcome { Printed, Cancelled, Failed };
// paint returns the number of pages painted (0 when it could not paint).
Outcome print(QWidget *parent, const QString &documentName, const std::function<int(QPagedPaintDevice *)> &paint);
} // namespace PrinterChoice
