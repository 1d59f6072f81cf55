#include "editor/app/ImageFormatsSetUp.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

// An image whose format Qt has to find out (the menu bar's own extension
// icon is the first) makes Qt load every image format plug-in and ask each
// one: the libraries' loading and binding take a millisecond or two of the
// start. Asking once here, for bytes that no format reads, loads them all
// on this thread meanwhile; Qt hands the plug-ins to the main thread, and an
// image read that comes while they load waits for them under Qt's own lock.
TImageFormatsSetUp::TImageFormatsSetUp()
    : FWorker([] {
          QByteArray bytes(1, '\0');
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::ReadOnly);
          QImageReader(&buffer).canRead();
      })
{
}

TImageFormatsSetUp::~TImageFormatsSetUp() { FWorker.join(); }
