#include "files/system_reason.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace files {

namespace {

struct Reason {
    int error;
    std::string_view text;
};

constexpr Reason Reasons[] = {
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "на диске нет места"},
    {EACCES, "нет прав доступа"},
    {EPERM, "нет прав доступа"},
    {ENOENT, "нет такого файла или папки"},
    {EROFS, "файловая система доступна только для чтения"},
    {EFBIG, "файл слишком велик"},
    {EISDIR, "это папка"},
    {ENOTDIR, "часть пути не является папкой"},
    {EINVAL, "недопустимый аргумент"},
    {ENAMETOOLONG, "слишком длинное имя"},
    {EIO, "ошибка ввода-вывода"},
    {EEXIST, "файл с таким именем уже есть"},
    {ELOOP, "слишком много символических ссылок подряд"},
    {EPIPE, "читающая сторона канала закрыта"},
    {EBADF, "файл закрыт или открыт не для этой операции"},
    {ENXIO, "нет такого устройства"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
};

} // namespace

std::string systemReason(int error)
{
    for (const Reason& reason : Reasons)
        if (reason.error == error)
            return std::string(reason.text);
    return std::strerror(error);
}

} // namespace files
