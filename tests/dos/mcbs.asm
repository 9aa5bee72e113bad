; MCBS.COM: the DOS memory chain on standard output, one block a line:
; segment, owner, size in paragraphs (hex) and the owner's name (DOS 4 and
; later keep it in the block's last 8 bytes). Used to measure what stays
; resident while the launcher runs a command.

        bits    16
        cpu     8086
        org     100h

        mov     ah, 52h
        int     21h
        mov     ax, [es:bx - 2]         ; the first block
.block:
        mov     es, ax
        mov     di, line
        call    hex_word_blank          ; segment
        mov     ax, [es:1]
        call    hex_word_blank          ; owner
        mov     ax, [es:3]
        call    hex_word_blank          ; paragraphs
        mov     si, 8
        mov     cx, 8
.name:
        mov     al, [es:si]
        cmp     al, ' '
        jb      .name_end
        mov     [di], al
        inc     di
        inc     si
        loop    .name
.name_end:
        mov     word [di], 0A0Dh
        add     di, 2
        push    es
        mov     cx, di
        mov     dx, line
        sub     cx, dx
        mov     bx, 1
        mov     ah, 40h
        int     21h
        pop     es
        cmp     byte [es:0], 'Z'
        je      .done
        mov     ax, es
        add     ax, [es:3]
        inc     ax
        jmp     .block
.done:
        mov     ax, 4C00h
        int     21h

; AX as four hex digits and a blank at DI.
hex_word_blank:
        call    hex_word
        mov     byte [di], ' '
        inc     di
        ret

%include "hex_word.inc"

line:
