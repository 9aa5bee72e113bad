#!/usr/bin/perl
# Prints the rows of the bench scripts (rows.sh: seven tab-separated fields) as
# one table, a block for each section, long cells wrapped, and the commands
# behind the figures as numbered notes under it. Paths inside the repository
# are shown relative to its top folder, paths in the work folder as WORK/.
#   table.pl TITLE ROOT WORK < rows
use strict;
use warnings;
use Encode qw(decode encode);

my ($title, $root, $work) = map { decode('UTF-8', $_) } @ARGV;
die "usage: table.pl TITLE ROOT WORK < rows\n" unless defined $work;
my (@rows, %note_of, @notes);
while (my $line = <STDIN>) {
    chomp $line;
    my @f = split /\t/, decode('UTF-8', $line), -1;
    next unless @f >= 7;
    my $note = $f[6];
    $note =~ s/\Q$work\E/WORK/g;
    $note =~ s/\Q$root\E\///g;
    my $ref = '';
    if ($note ne '') {
        $note_of{$note} //= do { push @notes, $note; scalar @notes };
        $ref = "[$note_of{$note}]";
    }
    push @rows, [@f[0 .. 5], $ref];
}

my @head = ('Figure', 'Value', 'Beside it', 'Goal', 'Met', 'How');
my @max = (38, 30, 48, 20, 3, 4);

# A cell as lines of at most $width characters, broken at blanks.
sub wrap {
    my ($text, $width) = @_;
    my @lines = ('');
    for my $word (split / /, $text) {
        if ($lines[-1] eq '') { $lines[-1] = $word; }
        elsif (length($lines[-1]) + 1 + length($word) <= $width) { $lines[-1] .= " $word"; }
        else { push @lines, $word; }
    }
    return @lines;
}

my @width = map { length } @head;
for my $r (@rows) {
    for my $i (0 .. 5) {
        for my $l (wrap($r->[$i + 1], $max[$i])) { $width[$i] = length $l if length $l > $width[$i]; }
    }
}
sub line { my @c = @_; return join('  ', map { sprintf('%-*s', $width[$_], $c[$_] // '') } 0 .. 5) =~ s/\s+$//r; }

my $out = "$title\n";
my $section = '';
for my $r (@rows) {
    if ($r->[0] ne $section) {
        $section = $r->[0];
        $out .= "\n$section\n  " . line(@head) . "\n  " . line(map { '-' x $_ } @width) . "\n";
    }
    my @cells = map { [wrap($r->[$_ + 1], $width[$_])] } 0 .. 5;
    my $height = 0;
    for (@cells) { $height = @$_ if @$_ > $height; }
    for my $k (0 .. $height - 1) { $out .= '  ' . line(map { $_->[$k] } @cells) . "\n"; }
}
$out .= "\nHow each figure was measured (from the repository's top folder; WORK is $work):\n";
$out .= "  [$_] $notes[$_ - 1]\n" for 1 .. @notes;
print encode('UTF-8', $out);
