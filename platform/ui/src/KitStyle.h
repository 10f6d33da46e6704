// The kit's widget style: Fusion, with group boxes drawn as the dialog templates expect them.
#pragma once

#include <QFontMetrics>
#include <QProxyStyle>

namespace kitstyle {

// The group box's top line runs through the middle of its caption, as the templates' layouts
// assume; Fusion would draw it below the caption, across the controls placed close under it.
inline int GroupFrameTop(const QFontMetrics& fm) { return fm.height() / 2; }
// The caption stands indented from the frame's left corner.
inline int GroupCaptionIndent(const QFontMetrics& fm) { return fm.averageCharWidth(); }

QStyle* Create();

}  // namespace kitstyle
