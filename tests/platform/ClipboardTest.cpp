// The texts the program copies, as a paste takes them from the clipboard.

#include "platform/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace
{

// A paste may take its time with what it was handed (a large chart's copy goes over in parts):
// the bytes stay whole when a newer copy has replaced them on the clipboard.
TEST(Clipboard, WhatAPasteWasHandedOutlivesTheNextCopy)
{
    // Large enough to live in memory of its own, which is given back once freed.
    const std::string text(1 << 22, 'x');
    const std::string html = "<table>" + text + "</table>";
    SetClipboardText(text, html);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    const QByteArray handedText = copied->data("text/plain;charset=utf-8");
    const QByteArray handedHtml = copied->data("text/html");

    SetClipboardText("newer");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "newer");
    EXPECT_EQ(handedText.toStdString(), text);
    EXPECT_EQ(handedHtml.toStdString(), html);
}

} // namespace
