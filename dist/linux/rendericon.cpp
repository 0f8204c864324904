// Renders the scalable application icon into a square PNG of the given size:
//   rendericon <source.svg> <size> <target.png>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Parses the arguments, draws the SVG onto a blank canvas in memory and saves that, exiting with 2
// for a wrong argument count, 1 for bad input or a failed save.
int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("Usage: rendericon SOURCE.svg SIZE TARGET.png\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    QSvgRenderer renderer(source);
    // "64px" leaves ok false, while "-5" parses and is caught only by the range test.
    if (!renderer.isValid() || !ok || size <= 0) {
        std::fprintf(stderr, "rendericon: cannot render %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // The explicit format makes the output PNG whatever suffix the target has.
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
