/*
 * Shows the desktop's print dialog on a high-resolution QPrinter and, once the dialog is accepted,
 * lets the caller paint on that printer.
 */
#include "ui/atelier/print/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace PrinterChoice {

Outcome print(QWidget *parent, const QString &documentName, const std::function<int(QPagedPaintDevice *)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer le poème"));
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    // The printer lives only for this call, so paint must not keep the device pointer. A page
    // count of zero or less is reported as Failed.
    return paint(&printer) > 0 ? Outcome::Printed : Outcome::Failed;
}

} // namespace PrinterChoice
