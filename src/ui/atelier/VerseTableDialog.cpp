/*
 * A dialog listing every line's figures in a read-only table with one row per line of the
 * PoemScansion. The constructor builds only the empty table and the Close button; refresh fills
 * the rows from the scansion and each row's text from the document block with the same number.
 * Activating a row emits lineChosen with the zero-based row and closes the dialog as accepted. The
 * dialog keeps references to the scansion and the document, so both must outlive it.
 */
#include "ui/atelier/VerseTableDialog.h"

#include "ui/atelier/LineSummary.h"
#include "ui/atelier/PoemScansion.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

VerseTableDialog::VerseTableDialog(const PoemScansion &scansion, const QTextDocument &document, QWidget *parent)
    : QDialog(parent), m_scansion(scansion), m_document(document)
{
    setObjectName(QStringLiteral("VerseTableDialog"));
    setWindowTitle(QStringLiteral("Chiffres des vers"));
    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("TblVers"));
    Table->setAccessibleName(QStringLiteral("Chiffres des vers"));
    // Six columns, in the same order as the cells built in refresh.
    Table->setColumnCount(6);
    Table->setHorizontalHeaderLabels({QStringLiteral("Vers"), QStringLiteral("Texte"), QStringLiteral("Syllabes"),
                                      QStringLiteral("Rime"), QStringLiteral("Genre"), QStringLiteral("Alertes")});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table for the Close button instead of moving from cell to cell.
    Table->setTabKeyNavigation(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The row is the zero-based line index, because rows are filled in line order.
    connect(Table, &QTableWidget::cellActivated, this, [this](int row) {
        emit lineChosen(row);
        accept();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(buttons);
    resize(640, 420);
}

void VerseTableDialog::refresh(int currentLine)
{
    const int count = m_scansion.lineCount();
    // Setting the row count drops surplus rows when the poem has shrunk; setItem below replaces
    // the items of the rows that remain.
    Table->setRowCount(count);
    for (int line = 0; line < count; ++line) {
        const LineFigures &figures = m_scansion.figures(line);
        // Line numbers are shown from 1. A blank line keeps its text but has empty figure cells,
        // and its warnings cell is empty because blank figures carry none.
        const QStringList cells {
            QString::number(line + 1),
            m_document.findBlockByNumber(line).text(),
            figures.blank ? QString() : QString::number(figures.syllables),
            figures.blank ? QString() : figures.rhyme,
            figures.blank ? QString() : LineSummary::genre(figures.genre),
            figures.warnings.join(QStringLiteral(" ; ")),
        };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Read whole by a screen reader on the row's first cell.
            if (column == 0)
                item->setData(Qt::AccessibleTextRole, LineSummary::spoken(line, figures));
            Table->setItem(line, column, item);
        }
    }
    Table->resizeColumnsToContents();
    // An out-of-range line leaves the table's current cell as it was.
    if (currentLine >= 0 && currentLine < count)
        Table->setCurrentCell(currentLine, 0);
    // Focus goes to the table so the keyboard and a screen reader start on the rows.
    Table->setFocus();
}
