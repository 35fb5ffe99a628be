/*
 * Holds only the constructor, which hands the parent to QPlainTextEdit.
 */
#include "ui/atelier/PoemEditor.h"

PoemEditor::PoemEditor(QWidget *parent) : QPlainTextEdit(parent) {}
