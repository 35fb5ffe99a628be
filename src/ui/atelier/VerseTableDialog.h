#pragma once

// Every line's figures as a table (line, text, syllables, rhyme, genre,
// warnings): what the band beside the poem shows, readable line by line by
// a screen reader and by the keyboard. Enter on a row takes the editor there.
#include <QDialog>

class PoemScansion;
class QTableWidget;
class QTextDocument;

class VerseTableDialog : public QDialog {
    Q_OBJECT
public:
    VerseTableDialog(const PoemScansion &scansion, const QTextDocument &document, QWidget *parent);
    // Reads the figures again, the given line selected.
    void refresh(int currentLine);

    QTableWidget *Table = nullptr;

signals:
    void lineChosen(int line);

private:
    const PoemScansion &m_scansion;
    const QTextDocument &m_document;
};
