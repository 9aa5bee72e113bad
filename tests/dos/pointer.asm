; POINTER.COM: a resident mouse driver for the DOSBox runs, in place of
; DOSBox's own. It answers interrupt 33h (functions 00h, 01h, 02h, 03h, 05h,
; 06h) in text mode and plays the clicks that the key feeder hands it, so that
; a run with clicks is the same on DOSBox as on the simulated PC. Its pointer
; is drawn as the simulated PC's driver draws it: the cell under it saved,
; then shown through the screen mask 77FFh and the cursor mask 7700h, and the
; saved cell put back when the pointer goes.
;
;   POINTER          installs it and stays resident
;   POINTER /C       writes the resident driver's counts of shows (ax=0001h)
;                    and hides (ax=0002h) since it was installed to standard
;                    output: "shows XXXX hides XXXX", hexadecimal
;
; The feeder hands over a click by calling interrupt 33h with AX = FFC1h,
; BX = the button (0 left, 1 right), CX and DX = the column and row, 1-based:
; the pointer moves there (kept on the screen) and the button goes down and up.
; Positions given back are pixels of the 640-wide virtual screen (a cell is
; 640 / columns wide and 8 high), as a driver gives them.

        bits    16
        cpu     386
        org     100h

FN_CLICK        equ     0FFC1h
FN_COUNTS       equ     0FFC2h          ; BX shows, CX hides
SCREEN_MASK     equ     77FFh
CURSOR_MASK     equ     7700h

        jmp     install

; ---- resident part -------------------------------------------------------
show_count      dw      -1              ; drawn while 0
col             dw      0               ; 0-based cell
row             dw      0
presses         dw      0, 0
releases        dw      0, 0
at_col          dw      0, 0            ; of the last press (and release) of a button
at_row          dw      0, 0
drawn           db      0
drawn_seg       dw      0
drawn_off       dw      0
saved           dw      0
shows           dw      0
hides           dw      0

handler:
        cmp     ax, FN_CLICK
        je      .click
        cmp     ax, FN_COUNTS
        je      .counts
        cmp     ax, 6
        ja      .done
        push    si
        mov     si, ax
        add     si, si
        jmp     [cs:functions + si]
.click:
        pusha
        call    erase
        dec     cx
        dec     dx
        call    clamp
        mov     [cs:col], cx
        mov     [cs:row], dx
        and     bx, 1
        add     bx, bx
        inc     word [cs:presses + bx]
        inc     word [cs:releases + bx]
        mov     [cs:at_col + bx], cx
        mov     [cs:at_row + bx], dx
        call    draw
        popa
.done:
        iret
.counts:
        mov     bx, [cs:shows]
        mov     cx, [cs:hides]
        iret

functions:
        dw      fn_reset, fn_show, fn_hide, fn_status, fn_none, fn_presses, fn_releases

fn_none:
        pop     si
        iret

; ax=0000h: hidden, in the middle of the screen, counts cleared.
fn_reset:
        pop     si
        push    es
        call    erase
        mov     word [cs:show_count], -1
        push    word 40h
        pop     es
        mov     ax, [es:4Ah]
        shr     ax, 1
        mov     [cs:col], ax
        call    screen_rows
        shr     ax, 1
        mov     [cs:row], ax
        xor     ax, ax
        mov     [cs:presses], ax
        mov     [cs:presses + 2], ax
        mov     [cs:releases], ax
        mov     [cs:releases + 2], ax
        pop     es
        mov     ax, 0FFFFh
        mov     bx, 2
        iret

; ax=0001h
fn_show:
        pop     si
        inc     word [cs:shows]
        cmp     word [cs:show_count], 0
        jge     .draw
        inc     word [cs:show_count]
.draw:
        call    draw
        iret

; ax=0002h
fn_hide:
        pop     si
        inc     word [cs:hides]
        call    erase
        dec     word [cs:show_count]
        iret

; ax=0003h: no button down; the position in pixels.
fn_status:
        pop     si
        mov     cx, [cs:col]
        mov     dx, [cs:row]
        call    to_pixels
        xor     bx, bx
        iret

; ax=0005h / ax=0006h, BX the button: the count since the last call, and
; where the last came.
fn_presses:
        mov     si, presses
        jmp     counts
fn_releases:
        mov     si, releases
counts:
        and     bx, 1
        add     bx, bx
        mov     cx, [cs:at_col + bx]
        mov     dx, [cs:at_row + bx]
        call    to_pixels
        add     si, bx
        xor     bx, bx
        xchg    bx, [cs:si]
        pop     si
        xor     ax, ax                  ; no button down
        iret

; CX, DX cells into pixels.
to_pixels:
        push    ax
        push    es
        push    word 40h
        pop     es
        mov     ax, 640
        push    dx
        xor     dx, dx
        div     word [es:4Ah]
        mul     cx
        mov     cx, ax
        pop     dx
        shl     dx, 3
        pop     es
        pop     ax
        ret

; AX = the rows of the screen.
screen_rows:
        movzx   ax, byte [es:84h]       ; rows - 1 (EGA and later)
        test    ax, ax
        jnz     .known
        mov     ax, 24
.known:
        inc     ax
        ret

; CX, DX kept on the screen.
clamp:
        push    ax
        push    es
        push    word 40h
        pop     es
        cmp     cx, 8000h
        jb      .col_positive
        xor     cx, cx
.col_positive:
        mov     ax, [es:4Ah]
        dec     ax
        cmp     cx, ax
        jbe     .col_ok
        mov     cx, ax
.col_ok:
        cmp     dx, 8000h
        jb      .row_positive
        xor     dx, dx
.row_positive:
        call    screen_rows
        dec     ax
        cmp     dx, ax
        jbe     .row_ok
        mov     dx, ax
.row_ok:
        pop     es
        pop     ax
        ret

; The saved cell back in its place.
erase:
        cmp     byte [cs:drawn], 0
        je      .done
        push    ax
        push    di
        push    es
        mov     es, [cs:drawn_seg]
        mov     di, [cs:drawn_off]
        mov     ax, [cs:saved]
        mov     [es:di], ax
        mov     byte [cs:drawn], 0
        pop     es
        pop     di
        pop     ax
.done:
        ret

; The pointer into the active page at (col, row), when it is to be seen.
draw:
        cmp     word [cs:show_count], 0
        jne     .done
        cmp     byte [cs:drawn], 0
        jne     .done
        pusha
        push    es
        push    word 40h
        pop     es
        mov     ax, [cs:row]
        mul     word [es:4Ah]
        add     ax, [cs:col]
        add     ax, ax
        add     ax, [es:4Eh]            ; the active page
        mov     di, ax
        mov     ax, 0B800h
        cmp     byte [es:49h], 7
        jne     .colour
        mov     ax, 0B000h
.colour:
        mov     es, ax
        mov     [cs:drawn_seg], ax
        mov     [cs:drawn_off], di
        mov     ax, [es:di]
        mov     [cs:saved], ax
        and     ax, SCREEN_MASK
        xor     ax, CURSOR_MASK
        mov     [es:di], ax
        mov     byte [cs:drawn], 1
        pop     es
        popa
.done:
        ret

resident_end:

; ---- start-up --------------------------------------------------------------
install:
        mov     si, 81h
        call    skip_blanks
        cmp     word [si], '/C'
        je      print_counts
        cmp     word [si], '/c'
        je      print_counts
        mov     dx, handler
        mov     ax, 2533h
        int     21h
        mov     dx, resident_end + 15
        shr     dx, 4
        mov     ax, 3100h
        int     21h

; POINTER /C: the resident copy's counts.
print_counts:
        mov     ax, FN_COUNTS
        int     33h
        mov     di, counts_line + 6
        mov     ax, bx
        call    hex_word
        mov     di, counts_line + 17
        mov     ax, cx
        call    hex_word
        mov     dx, counts_line
        mov     cx, counts_line_end - counts_line
        mov     bx, 1
        mov     ah, 40h
        int     21h
        mov     ax, 4C00h
        int     21h

%include "hex_word.inc"
%include "command_tail.inc"

counts_line:
        db      "shows 0000 hides 0000", 13, 10
counts_line_end:
