/*
 * Builds the Russian messages for files that fail to open, read or save. FileErrorText picks an
 * opening by the action that failed and adds a reason, which comes from the system error number
 * or, failing that, from a table of the platform's own English wordings. Text that has no
 * translation is passed on unchanged. MapFileErrorText, UnusableMapText and InPlaceText put their
 * words around what the model or the save result reports.
 */
#include "editor/document/file_error_text.h"

#include <cerrno>
#include <utility>

#include "editor/document/file_names.h"

namespace editor {
namespace {

QString Quoted(const QString& path) {
  return u'"' + path + u'"';
}

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The reasons the platform gives without a system error number, in Russian;
// anything else as it stands.
QString OwnReasonText(const QString& reason) {
  // The English side must match the platform's wording letter for letter. When a wording changes
  // there, its entry here stops matching and the user gets the English text.
  static const std::pair<const char*, const char*> kReasons[] = {
      {"Not a regular file", "Это не обычный файл"},
      {"Not a regular file but a named pipe", "Это не обычный файл, а именованный канал"},
      {"Not a regular file but a character device", "Это не обычный файл, а символьное устройство"},
      {"Not a regular file but a block device", "Это не обычный файл, а блочное устройство"},
      {"Not a regular file but a socket", "Это не обычный файл, а сокет"},
      {"It is a symbolic link", "Это символьная ссылка"},
      {"It is locked", "Файл заблокирован"},
      {"Stream write error", "Ошибка записи"},
  };
  for (const auto& [english, russian] : kReasons) {
    if (reason == QLatin1String(english)) return QString::fromUtf8(russian);
  }
  // This reason carries a path in its middle, so the table of whole sentences cannot hold it; it
  // is recognised by its two fixed ends.
  const QString link_to = QStringLiteral("It is a symbolic link to \"");
  const QString nothing = QStringLiteral("\", which does not exist");
  if (reason.startsWith(link_to) && reason.endsWith(nothing)) {
    // What lies between the ends is the link's target. For a link to "a.zrm" the reason has 55
    // characters, the ends take 26 and 23, and the 6 left are the name.
    const QString target =
        reason.mid(link_to.size(), reason.size() - link_to.size() - nothing.size());
    return QStringLiteral("Это символьная ссылка на \"") + target +
           QStringLiteral("\", которого нет");
  }
  return reason;
}

// The reasons a user meets when a map is opened or saved, worded as the
// system's Russian translation words them.
QString ReasonText(const platform::FileError& error) {
  // The codes are errno values. One without a case goes on to OwnReasonText, so a new case here
  // takes precedence over the table there.
  switch (error.Code()) {
    case ENOENT:
      return QStringLiteral("Нет такого файла или каталога");
    case EACCES:
      return QStringLiteral("Отказано в доступе");
    case EPERM:
      return QStringLiteral("Операция не позволена");
    case EISDIR:
      return QStringLiteral("Это каталог");
    case ENOTDIR:
      return QStringLiteral("Это не каталог");
    case ENOSPC:
      return QStringLiteral("На устройстве не осталось свободного места");
    case EDQUOT:
      return QStringLiteral("Превышена дисковая квота");
    case EROFS:
      return QStringLiteral("Файловая система доступна только для чтения");
    case ENAMETOOLONG:
      return QStringLiteral("Слишком длинное имя файла");
    case EFBIG:
      return QStringLiteral("Файл слишком велик");
    case ENOMEM:
      return QStringLiteral("Невозможно выделить память");
    case EIO:
      return QStringLiteral("Ошибка ввода/вывода");
    case ELOOP:
      return QStringLiteral("Слишком много уровней символьных ссылок");
    case EBUSY:
      return QStringLiteral("Устройство или ресурс занято");
    case EMFILE:
      return QStringLiteral("Слишком много открытых файлов");
    default:
      return OwnReasonText(Utf8(error.Reason()));
  }
}

}  // namespace

QString FileErrorText(const platform::FileError& error) {
  const QString file = Quoted(Utf8(error.Path()));
  switch (error.GetAction()) {
    case platform::FileError::Action::Open:
      return QStringLiteral("Не удалось открыть файл ") + file + QStringLiteral(". ") +
             ReasonText(error);
    case platform::FileError::Action::Create:
      return QStringLiteral("Не удалось создать файл ") + file + QStringLiteral(". ") +
             ReasonText(error);
    case platform::FileError::Action::Read:
      return QStringLiteral("Не удалось прочитать файл ") + file + QStringLiteral(". ") +
             ReasonText(error);
    case platform::FileError::Action::Write:
      return QStringLiteral("Не удалось записать файл ") + file + QStringLiteral(". ") +
             ReasonText(error);
    // There is no Russian opening for such an action, so the error's whole message is used below,
    // without the quoted path or a translated reason.
    case platform::FileError::Action::Other:
      break;
  }
  return Utf8(error.what());
}

QString MapFileErrorText(const QString& path, const MapFileError& error) {
  // Both arg calls bind to the last literal alone, so a "%1" inside the path or the model's
  // message stays as it is. Stopped at offset 120 of 300 bytes, the text ends with "(чтение
  // остановлено на байте 120 из 300)".
  return QStringLiteral("Не удалось прочитать файл ") + Quoted(path) + QStringLiteral(". ") +
         Utf8(error.ModelMessage()) +
         (error.CutShort() ? QStringLiteral(": файл обрезан") : QString()) +
         QStringLiteral(" (чтение остановлено на байте %1 из %2)")
             .arg(error.Offset())
             .arg(error.Size());
}

QString InPlaceText(const platform::SaveResult& result) {
  QString why;
  // A reason without a case here would leave why empty, and the message would have nothing after
  // its colon.
  switch (result.in_place) {
    case platform::InPlaceReason::kNone:
      return QString();
    case platform::InPlaceReason::kHardLinks:
      why = QStringLiteral(
          "у файла есть другие имена (жёсткие ссылки), которые новый файл отделил бы");
      break;
    case platform::InPlaceReason::kNoTemporary:
      why = QStringLiteral("в его папке нельзя создать временный файл");
      break;
    case platform::InPlaceReason::kMetadataNotKept:
      why = QStringLiteral("новый файл не получил бы владельца, права или атрибуты старого");
      break;
    case platform::InPlaceReason::kNotRenamed:
      why = QStringLiteral("файл нельзя заменить переименованием");
      break;
  }
  // The path is shown escaped and, when very long, cut, so this text is for reading and not for
  // finding the file again.
  return QStringLiteral("Карта записана в файл ") + Quoted(ShownFileName(Utf8(result.path))) +
         QStringLiteral(" поверх его прежнего содержимого, а не заменой целиком: ") + why +
         QStringLiteral(". Если запись прервётся, файл может остаться неполным.");
}

QString UnusableMapText(const QString& path, const platform::Error& error) {
  return QStringLiteral("Карту из файла ") + Quoted(path) + QStringLiteral(" нельзя показать. ") +
         Utf8(error.what());
}

}  // namespace editor
