/*
 * Builds a count of seconds from the DOS date and time, whole days first, and hands delays to the
 * PC layer.
 */
#include "rt/clock.h"

#include "pc/pc.h"

namespace {

const uint16_t days_before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool leap_year(uint16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

uint32_t days_since_1970(const DosDate& date) {
    uint32_t days = 0;
    for (uint16_t y = 1970; y < date.year; y++) days += leap_year(y) ? 366 : 365;
    // A month outside 1 to 12 counts as January, keeping the table index in range.
    uint8_t month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    days += days_before_month[month - 1];
    // The table gives February 28 days, so 1 March 2024 is 59 + 1 days into its year.
    if (month > 2 && leap_year(date.year)) days++;
    if (date.day >= 1) days += (uint32_t)(date.day - 1);
    return days;
}

bool same_date(const DosDate& a, const DosDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

uint32_t rt_time() {
    DosDate date;
    DosTime time;
    dos_get_date(&date);
    dos_get_time(&time);
    // Midnight may pass between the two calls: then the time belongs to the
    // new date, read again.
    DosDate after;
    dos_get_date(&after);
    if (!same_date(date, after)) {
        date = after;
        dos_get_time(&time);
    }
    // The unsigned 32-bit sum wraps to 0 in February 2106.
    return days_since_1970(date) * 86400u + (uint32_t)time.hour * 3600u +
           (uint32_t)time.minute * 60u + time.second;
}

void rt_delay_ms(uint16_t ms) { pc_delay_ms(ms); }
