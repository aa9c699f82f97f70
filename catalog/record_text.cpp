#include "record_text.h"

#include "text_encoding.h"

#include <QTextCodec>

namespace {

QString fromGbk(const char* bytes)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk != nullptr ? gbk->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

}  // namespace

QString localTitleText(const CartridgeRecord& record)
{
    return fromGbk(record.localTitle);
}

QString catalogueText(const char* bytes)
{
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return fromGbk(bytes);
}
