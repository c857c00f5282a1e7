#include "shell/window_language.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace {
constexpr const char* kTextContext = "Form";
constexpr const char* kPictureContext = "Picture";

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool HasCjk(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x2E80) return true;
  }
  return false;
}

QString Translated(const QString& text) {
  return QCoreApplication::translate(kTextContext, text.toUtf8().constData());
}

// A number with the sign written before it, and the blank too when it belongs to the number, as
// the game writes scores: " 300", "-100", "50.0".
qsizetype NumberEnd(const QString& line, qsizetype at, bool blankInNumber) {
  qsizetype i = at;
  if (blankInNumber && i < line.size() && line[i] == u' ') ++i;
  if (i < line.size() && (line[i] == u'-' || line[i] == u'+')) ++i;
  const qsizetype digits = i;
  while (i < line.size() && IsDigit(line[i])) ++i;
  if (i == digits) return at;
  if (i + 1 < line.size() && line[i] == u'.' && IsDigit(line[i + 1])) {
    ++i;
    while (i < line.size() && IsDigit(line[i])) ++i;
  }
  return i;
}

// The line's translation with its numbers taken out and put back; empty when it has none.
QString WithNumbersTranslated(const QString& line, bool blankInNumber) {
  QString pattern;
  std::vector<QString> numbers;
  for (qsizetype i = 0; i < line.size();) {
    const qsizetype end = NumberEnd(line, i, blankInNumber);
    if (end == i) {
      pattern += line[i++];
      continue;
    }
    numbers.push_back(line.mid(i, end - i));
    pattern += QLatin1Char('%') + QString::number(numbers.size());
    i = end;
  }
  if (numbers.empty()) return {};
  QString shown = Translated(pattern);
  if (shown == pattern) return {};
  for (const QString& number : numbers) shown = shown.arg(number);
  return shown;
}

// A blank before a number goes with the number ("本局： -300"), or, when that has no entry, with
// the words around it ("还剩 %1 秒").
QString ShownLine(const QString& line) {
  const QString whole = Translated(line);
  if (whole != line || !HasCjk(line)) return whole;
  for (const bool blankInNumber : {true, false}) {
    const QString shown = WithNumbersTranslated(line, blankInNumber);
    if (!shown.isEmpty()) return shown;
  }
  return line;
}
}  // namespace

Language DesktopLanguage(const QLocale& locale) {
  return locale.language() == QLocale::English ? Language::English : Language::Chinese;
}

WindowLanguage::~WindowLanguage() {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
}

bool WindowLanguage::show(Language language) {
  if (language == asked_) return false;
  asked_ = language;
  const bool wasEnglish = installed_;
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  installed_ = language == Language::English && translator_.load(QStringLiteral(":/i18n/majiang_en.qm")) &&
               QCoreApplication::installTranslator(&translator_);
  return installed_ != wasEnglish;
}

QString ShownText(const std::string& text) {
  const QString source = QString::fromStdString(text);
  if (source.isEmpty()) return source;
  const QString whole = Translated(source);
  if (whole != source) return whole;
  QStringList lines = source.split(u'\n');
  for (QString& line : lines) line = ShownLine(line);
  return lines.join(u'\n');
}

std::string ShownPicture(const std::string& name) {
  if (name.empty()) return name;
  return QCoreApplication::translate(kPictureContext, name.c_str()).toStdString();
}
