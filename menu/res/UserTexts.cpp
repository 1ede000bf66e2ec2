#include "UserTexts.h"

namespace {

const CUserTexts g_english = {
    u"Open Document",
    u"Open",
    u"Cancel",
    u"Attention!",
    u"Cannot find viewer.\n"
    u"Please check file and folder structure.\n"
    u"See RO Rorurad website for details.",
};

const CUserTexts g_russian = {
    u"Открыть документ",
    u"Открыть",
    u"Отмена",
    u"Внимание!",
    u"Программа просмотра не найдена.\n"
    u"Проверьте правильность структуры файлов и папок.\n"
    u"Подробную информацию см. на сайте RO Rorurad.",
};

}  // namespace

const CUserTexts& GetUserTexts(bool bRussian)
{
    return bRussian ? g_russian : g_english;
}
