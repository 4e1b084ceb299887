// The user's decimal separator, for the numbers the table's columns write:
// that of QLocale(), the system's unless a test sets another default.
#pragma once

char SeparadorDecimal();
