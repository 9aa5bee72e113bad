// The virtual clock: milliseconds since the start time, the BIOS tick count
// at 0040:006C kept in step with it, DOS date and time. Host time is taken as
// UTC throughout; no wall clock is read.
#include <cstdio>

#include "pc/sim/sim_state.h"

namespace {

const int64_t ms_per_day = 86400000;
const int64_t ticks_per_day = 0x1800B0;  // 18.2 a second

int64_t floor_div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
int64_t days_from_civil(int y, int m, int d) {
    y -= m <= 2;
    int64_t era = floor_div(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t total_ms(const SimPc& pc) { return pc.state->start_seconds * 1000 + (int64_t)pc.now_ms; }

}  // namespace

SimCivil sim_civil(int64_t seconds) {
    SimCivil c;
    int64_t days = floor_div(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    c.hour = (int)(rest / 3600);
    c.minute = (int)(rest / 60 % 60);
    c.second = (int)(rest % 60);
    c.weekday = (int)((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    int64_t z = days + 719468;
    int64_t era = floor_div(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    c.day = (int)(doy - (153 * mp + 2) / 5 + 1);
    c.month = (int)(mp < 10 ? mp + 3 : mp - 9);
    c.year = (int)(yoe + era * 400 + (c.month <= 2));
    return c;
}

int64_t sim_seconds(int year, int month, int day, int hour, int minute, int second) {
    return days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

bool sim_parse_time(const std::string& text, int64_t* seconds) {
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6)
        return false;
    if (y < 1980 || y > 2099 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 ||
        h < 0 || mi < 0 || s < 0)
        return false;
    int64_t at = sim_seconds(y, mo, d, h, mi, s);
    if (sim_civil(at).day != d) return false;  // 31 April and the like
    *seconds = at;
    return true;
}

void sim_clock_power_on(SimPc& pc) {
    int64_t seconds = 0;
    if (!sim_parse_time(pc.options.time, &seconds)) sim_parse_time(SimOptions().time, &seconds);
    pc.state->start_seconds = seconds;
    sim_update_ticks(pc);
    set_bda8(pc, BDA_MIDNIGHT, 0);
}

void sim_update_ticks(SimPc& pc) {
    int64_t ms = total_ms(pc);
    int64_t in_day = ms - floor_div(ms, ms_per_day) * ms_per_day;
    uint32_t ticks = (uint32_t)(in_day * ticks_per_day / ms_per_day);
    uint32_t before = (uint32_t)bda16(pc, BDA_TICKS) | (uint32_t)bda16(pc, BDA_TICKS + 2) << 16;
    if (ticks < before) set_bda8(pc, BDA_MIDNIGHT, 1);
    set_bda16(pc, BDA_TICKS, (uint16_t)ticks);
    set_bda16(pc, BDA_TICKS + 2, (uint16_t)(ticks >> 16));
}

void SimPc::advance_ms(uint64_t ms) {
    now_ms += ms;
    sim_update_ticks(*this);
}

int64_t SimPc::start_seconds() const { return state->start_seconds; }

// int 15h, ah=86h on a real machine: here the virtual time just moves on.
void pc_delay_ms(uint16_t ms) { sim_pc().advance_ms(ms); }

// int 21h, ah=2Ah
void dos_get_date(DosDate* date) {
    SimPc& pc = sim_pc();
    SimCivil c = sim_civil(floor_div(total_ms(pc), 1000));
    date->year = (uint16_t)c.year;
    date->month = (uint8_t)c.month;
    date->day = (uint8_t)c.day;
    date->weekday = (uint8_t)c.weekday;
}

// int 21h, ah=2Ch
void dos_get_time(DosTime* time) {
    SimPc& pc = sim_pc();
    int64_t ms = total_ms(pc);
    SimCivil c = sim_civil(floor_div(ms, 1000));
    time->hour = (uint8_t)c.hour;
    time->minute = (uint8_t)c.minute;
    time->second = (uint8_t)c.second;
    time->hundredths = (uint8_t)((ms - floor_div(ms, 1000) * 1000) / 10);
}
