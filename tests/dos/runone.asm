; RUNONE.COM: runs a program once the way the scenario runner does on the
; simulated PC: with a launcher's CommBlock (fresh, or D:\BLOCK.IN when that
; file exists) whose far address is at 0040:00F0, or with none at all.
;
;   RUNONE [/N] [/C page] [/M mode] [/R rows] [/T Y-M-D,h:m:s] PROGRAM
;     /N        no launcher: 0040:00F0 holds 0000:0000
;     /C page   while the program runs, int 21h ax=6601h reports this code
;               page (decimal; 0: as a DOS without the function, which
;               leaves BX alone); without /C, DOSBox's own answer
;     /M mode   the video mode to start in (decimal)
;     /R rows   43 or 50 text rows (8x8 font; 43 on VGA through 350 lines)
;     /T ...    the date and time to start at (DOS takes its time of day
;               from the BIOS clock at 0040:006C, which is set directly)
;
; Afterwards D:\BLOCKOUT.BIN holds the block as the program handed it back
; and D:\RC.BIN the word DOS gives for the program's end (AH=4Dh: AL the exit
; code, AH how it ended), or FFFFh when it could not be started.

        bits    16
        cpu     386
        org     100h

BLOCK_SIZE      equ     138

        jmp     start

block:
        db      "VAKOLINE  ", 0
        db      "VAKO0000.VKO", 0
        times   BLOCK_SIZE - ($ - block) db 0
no_block        db      0
mode            dw      0FFFFh
rows            db      0
set_clock       db      0
set_code_page   db      0
code_page       dw      0
old_int21       dd      0
clock           dw      0, 0, 0, 0, 0, 0    ; year, month, day, hour, minute, second
exec_block:
        dw      0                       ; a copy of our environment
        dw      empty_tail, 0
        dw      5Ch, 0
        dw      6Ch, 0
empty_tail      db      0, 0Dh
saved_sp        dw      0
result          dw      0FFFFh
block_in        db      "D:\BLOCK.IN", 0
block_out       db      "D:\BLOCKOUT.BIN", 0
result_file     db      "D:\RC.BIN", 0

start:
        mov     sp, stack_top
        mov     [exec_block + 4], cs
        mov     [exec_block + 8], cs
        mov     [exec_block + 12], cs
        mov     si, 81h
.option:
        call    skip_blanks
        cmp     byte [si], '/'
        jne     .program
        mov     al, [si + 1]
        add     si, 2
        and     al, 0DFh                ; upper case
        cmp     al, 'N'
        jne     .not_n
        mov     byte [no_block], 1
        jmp     .option
.not_n:
        call    skip_blanks
        call    number
        cmp     al, 'M'
        jne     .not_m
        mov     [mode], bx
        jmp     .option
.not_m:
        cmp     al, 'C'
        jne     .not_c
        mov     [code_page], bx
        mov     byte [set_code_page], 1
        jmp     .option
.not_c:
        cmp     al, 'T'
        je      .time
        mov     [rows], bl
        jmp     .option
.time:
        ; Six numbers, each ended by one other character.
        mov     byte [set_clock], 1
        mov     di, clock
        mov     [di], bx
        mov     dx, 5
.time_field:
        inc     si
        add     di, 2
        call    number
        mov     [di], bx
        dec     dx
        jnz     .time_field
        jmp     .option
.program:
        mov     [program], si
        call    end_word

        call    set_display
        call    set_date_time

        ; The block: fresh, or as the scenario gives it.
        mov     dx, block_in
        mov     ax, 3D00h
        int     21h
        jc      .fresh
        mov     bx, ax
        mov     dx, block
        mov     cx, BLOCK_SIZE
        mov     ah, 3Fh
        int     21h
        mov     ah, 3Eh
        int     21h
.fresh:
        push    word 40h
        pop     es
        xor     ax, ax
        xor     dx, dx
        cmp     byte [no_block], 0
        jne     .pointer
        mov     ax, block
        mov     dx, cs
.pointer:
        mov     [es:0F0h], ax
        mov     [es:0F2h], dx
        push    cs
        pop     es

        ; Keep only ourselves, then run the program.
        mov     bx, (stack_top - $$ + 100h + 15) / 16
        mov     ah, 4Ah
        int     21h
        cmp     byte [set_code_page], 0
        je      .exec
        mov     ax, 3521h
        int     21h
        mov     [old_int21], bx
        mov     [old_int21 + 2], es
        push    cs
        pop     es
        mov     dx, int21_hook
        mov     ax, 2521h
        int     21h
.exec:
        mov     dx, [program]
        mov     bx, exec_block
        mov     [saved_sp], sp
        mov     ax, 4B00h
        int     21h
        mov     bx, cs
        cli
        mov     ss, bx
        mov     sp, [cs:saved_sp]
        sti
        mov     ds, bx
        mov     es, bx
        cld
        pushf
        cmp     byte [set_code_page], 0
        je      .unhooked
        push    ds
        lds     dx, [old_int21]
        mov     ax, 2521h
        int     21h
        pop     ds
.unhooked:
        popf
        jc      .write
        mov     ah, 4Dh
        int     21h
        mov     [result], ax
.write:
        mov     dx, block_out
        mov     si, block
        mov     cx, BLOCK_SIZE
        call    write_file
        mov     dx, result_file
        mov     si, result
        mov     cx, 2
        call    write_file
        mov     ax, 4C00h
        int     21h

; Interrupt 21h while /C is in force: ax=6601h answers with the code page
; given (BX and DX, carry clear), or for 0 as a DOS without the function.
int21_hook:
        cmp     ax, 6601h
        jne     .chain
        cmp     word [cs:code_page], 0
        je      .missing
        mov     bx, [cs:code_page]
        mov     dx, bx
        push    bp
        mov     bp, sp
        and     byte [bp + 6], 0FEh     ; the caller's carry flag
        pop     bp
        iret
.missing:
        xor     al, al
        iret
.chain:
        jmp     far [cs:old_int21]

; The display the scenario starts with.
set_display:
        mov     ax, [mode]
        cmp     ax, 0FFFFh
        je      .rows
        xor     ah, ah
        int     10h
.rows:
        cmp     byte [rows], 43
        je      .rows_43
        cmp     byte [rows], 50
        je      .font
        ret
.rows_43:
        mov     ax, 1201h               ; VGA: 350 scan lines (EGA has them)
        mov     bl, 30h
        int     10h
        mov     ax, 0003h
        int     10h
.font:
        mov     ax, 1112h
        xor     bl, bl
        int     10h
        ret

; The date by DOS (AH=2Bh), the time of day as BIOS timer ticks: 18.2065
; a second, one more so that DOS's conversion back lands in the same second.
set_date_time:
        cmp     byte [set_clock], 0
        je      .done
        mov     cx, [clock]
        mov     dh, [clock + 2]
        mov     dl, [clock + 4]
        mov     ah, 2Bh
        int     21h
        movzx   eax, word [clock + 6]
        imul    eax, eax, 3600
        movzx   ebx, word [clock + 8]
        imul    ebx, ebx, 60
        add     eax, ebx
        movzx   ebx, word [clock + 10]
        add     eax, ebx                ; seconds since midnight
        mov     ecx, eax
        imul    ecx, ecx, 2065
        xor     edx, edx
        mov     ebx, 10000
        xchg    eax, ecx
        div     ebx                     ; seconds * 0.2065
        imul    ecx, ecx, 18
        lea     eax, [eax + ecx + 1]
        push    es
        push    word 40h
        pop     es
        cli
        mov     [es:6Ch], eax
        mov     byte [es:70h], 0
        sti
        pop     es
.done:
        ret

; Writes CX bytes from DS:SI into a new file named at DS:DX.
write_file:
        push    cx
        xor     cx, cx
        mov     ah, 3Ch
        int     21h
        pop     cx
        jc      .done
        mov     bx, ax
        mov     dx, si
        mov     ah, 40h
        int     21h
        mov     ah, 3Eh
        int     21h
.done:
        ret

%include "command_tail.inc"

; A decimal number at SI into BX; AL is kept.
number:
        xor     bx, bx
.digit:
        mov     ah, [si]
        sub     ah, '0'
        cmp     ah, 9
        ja      .done
        imul    bx, bx, 10
        movzx   cx, ah
        add     bx, cx
        inc     si
        jmp     .digit
.done:
        ret

program         dw      0
        times   256 db 0
stack_top:
