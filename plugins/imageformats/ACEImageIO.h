// ACE textures as QImages, through the project's ACE codec: what the image
// plug-in, the command-line tool and tests share.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace aceio {

// Whether the first bytes look like an ACE texture: plain ("SIMISA@@" with the
// texture's header) or compressed ("SIMISA@F").
bool LooksLikeACE(const QByteArray& head);

// Decodes a whole ACE file: Format_ARGB32 with alpha 0 on transparent texels
// for textures with a mask, Format_RGB32 otherwise. A null image and the
// codec's message in `error` on failure.
QImage ReadACE(const QByteArray& file, QString* error = nullptr);

// Encodes the picture as a 3-channel ACE file, compressed when asked. Every
// picture is taken as 24-bit colour: an alpha channel is not kept.
QByteArray WriteACE(const QImage& image, bool compress, QString* error = nullptr);

}  // namespace aceio
