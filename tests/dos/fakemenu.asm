; FAKEMENU.COM, started by VAKO.COM in place of VAKOMAIN.EXE (DOS loads it by
; its contents, whatever the name): hands the launcher a block that breaks
; the rules, to see the launcher cope. The first start asks for a command
; with a tail length of 200 (the field holds 54) and a directory without its
; NUL (the root of C:, as its first 50 characters read); the tail's first 54
; characters make the directory CUT. The next start
; ends with exit code 255, as the menu program does when it refuses to run.

        bits    16
        cpu     8086
        org     100h

CB_DRIVE        equ     28
CB_DIRECTORY    equ     29
CB_TAIL_LENGTH  equ     80
CB_TAIL         equ     81
BLOCK_SIZE      equ     138

        mov     dx, marker
        mov     ax, 3D00h
        int     21h
        jnc     refuse                  ; not the first start
        mov     dx, marker
        xor     cx, cx
        mov     ah, 3Ch
        int     21h
        mov     bx, ax
        mov     ah, 3Eh
        int     21h

        xor     ax, ax
        mov     es, ax
        les     di, [es:4F0h]           ; the launcher's block
        mov     byte [es:di + CB_DRIVE], 2
        push    di
        add     di, CB_DIRECTORY
        mov     si, directory
        mov     cx, CB_TAIL_LENGTH - CB_DIRECTORY
        rep     movsb
        pop     di
        mov     byte [es:di + CB_TAIL_LENGTH], 200
        push    di
        add     di, CB_TAIL
        mov     si, tail
        mov     cx, tail_end - tail
        rep     movsb
        mov     al, 'X'
        mov     cx, BLOCK_SIZE - CB_TAIL - (tail_end - tail)
        rep     stosb
        pop     di
        mov     ax, 4C00h
        int     21h

refuse:
        mov     ax, 4CFFh
        int     21h

marker  db      "D:\FAKE.1", 0
directory:
        db      "\"
        times   24 db ".\"
        db      ".Q"
%if $ - directory != CB_TAIL_LENGTH - CB_DIRECTORY
%error "the directory fills its field"
%endif
tail:
        db      " /C mkdir CUT"
        times   54 - ($ - tail) db ' '
tail_end:
