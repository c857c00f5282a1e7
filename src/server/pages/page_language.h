#pragma once
#include <QByteArray>

enum class PageLanguage { Chinese, English };

// The first of Chinese and English the Accept-Language header prefers; Chinese when it names
// neither.
PageLanguage PickLanguage(const QByteArray& acceptLanguage);
