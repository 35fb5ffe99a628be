#pragma once

// The poem on paper (a printer or a PDF file): its title at the head of
// each page, its lines as written and its stanzas kept whole where they fit,
// the page number at the foot, and, when asked, each line's figures
// (syllables, rhyme letter, genre) in the left margin.
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

struct PrintedPoem {
    QString title;
    QStringList lines;
    // One text per line ("12  A  f"), or empty for no figures at all.
    QStringList figures;
};

namespace PoemPrinter {
// The number of pages painted; 0 when the device could not be painted on.
int print(QPagedPaintDevice *device, const PrintedPoem &poem);
// Writes a PDF file; false with the reason when it cannot be written.
bool exportPdf(const QString &path, const PrintedPoem &poem, QString *error);
} // namespace PoemPrinter
