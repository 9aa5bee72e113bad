#!/usr/bin/perl
# Turns a screen into a grid of colours, one line per row, one "fg/bg" pair a
# cell (ANSI colour numbers), so the terminal's picture and the simulated PC's
# can be compared cell by cell:
#   grid.pl pane FILE   the output of `tmux capture-pane -p -e` (UTF-8, SGR)
#   grid.pl bin FILE    a NAME.bin screen dump (character, attribute pairs)
#   grid.pl ... COLS ROWS
use strict;
use warnings;

my ($kind, $file, $cols, $rows) = @ARGV;
$cols //= 80;
$rows //= 25;
my @pc_to_ansi = (0, 4, 2, 6, 1, 5, 3, 7);

open(my $in, '<:raw', $file) or die "$file: $!\n";
local $/;
my $data = <$in>;
close $in;

my @grid;
if ($kind eq 'bin') {
    my @bytes = unpack('C*', $data);
    for my $r (0 .. $rows - 1) {
        my @row;
        for my $c (0 .. $cols - 1) {
            my $attr = $bytes[2 * ($r * $cols + $c) + 1] // 0;
            my $fg = $pc_to_ansi[$attr & 7] + ($attr & 8);
            my $bg = $pc_to_ansi[($attr >> 4) & 7];
            push @row, "$fg/$bg";
        }
        push @grid, \@row;
    }
} else {
    utf8::decode($data);
    my ($fg, $bg) = ('d', 'd');
    my @lines = split /\n/, $data, -1;
    for my $r (0 .. $rows - 1) {
        my $line = $lines[$r] // '';
        my @row;
        while (length $line) {
            if ($line =~ s/^\e\[([0-9;]*)m//) {
                my @p = length $1 ? split(/;/, $1) : (0);
                while (@p) {
                    my $n = shift @p;
                    if ($n == 0) { ($fg, $bg) = ('d', 'd') }
                    elsif ($n >= 30 && $n <= 37) { $fg = $n - 30 }
                    elsif ($n >= 90 && $n <= 97) { $fg = $n - 90 + 8 }
                    elsif ($n >= 40 && $n <= 47) { $bg = $n - 40 }
                    elsif ($n >= 100 && $n <= 107) { $bg = $n - 100 + 8 }
                    elsif ($n == 39) { $fg = 'd' }
                    elsif ($n == 49) { $bg = 'd' }
                    elsif (($n == 38 || $n == 48) && @p >= 2 && $p[0] == 5) {
                        shift @p;
                        my $v = shift @p;
                        if ($n == 38) { $fg = $v } else { $bg = $v }
                    }
                }
            } elsif ($line =~ s/^\e\[[0-9;?]*[A-Za-z]//) {
            } else {
                $line =~ s/^.//s;
                push @row, "$fg/$bg";
            }
        }
        # tmux leaves out blanks at the end of a row: they keep the colour.
        push @row, "$fg/$bg" while @row < $cols;
        push @grid, [@row[0 .. $cols - 1]];
    }
}
print join(' ', @$_), "\n" for @grid;
