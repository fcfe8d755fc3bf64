#pragma once

#include <vector>

#include <QByteArray>

#include "diary/DiaryStats.h"

// The days' marks as a spreadsheet file in the form Polish spreadsheets open without questions: UTF-8
// with a byte-order mark, fields separated by ";", quoted where RFC 4180 needs it, lines ending in CR
// LF. A heading row ("Data", "Dzień", "Przedmiot", "Oceny", "Średnia dnia"), then one row for every
// day and lesson whose mark field is not blank, in date and lesson order: the date as yyyy-mm-dd, the
// weekday, the subject, the marks as written, and the average of the field's counted marks (as the
// averages window counts them) with a decimal comma, empty when nothing counts.
QByteArray marksSheet(const std::vector<DiaryStats::DiaryDay>& days);
