/*
 * A QPlainTextEdit subclass whose constructor only passes its parent on.
 */
#include "ui/windows/PoemEditor.h"

PoemEditor::PoemEditor(QWidget *parent) : QPlainTextEdit(parent) {}
