; KEYFEED.COM: a resident key feeder for the DOSBox runs. It answers the BIOS
; keyboard (int 16h, functions 00h, 01h, 10h, 11h) from a compiled key script
; and writes screen dumps from inside the handler.
;
;   KEYFEED FILE     loads the compiled script FILE and stays resident
;   KEYFEED /S FILE  writes the screen to FILE now and ends
;
; The keys of one script step are typed together: they go into the BIOS
; keyboard buffer (0040:001A) at once, as far as it holds them, and the
; program's reads take them from there, so that a program that empties the
; buffer drops them as it would drop keys typed ahead on a real keyboard.
; The next step is played only when the buffer is empty again.
;
; The compiled script (made on the host by keycompile) is a list of steps:
;   01h n word*n     the keys of one step (BIOS key words: scan code high,
;                    character low), n at least 1
;   02h dword        a wait in milliseconds: it ends when the BIOS clock has
;                    moved on that far, by the polls (1 ms each, as on the
;                    simulated PC) and by the time the program itself spends
;   03h name 00h     a screen dump into the file name
;   04h name 00h n word*n
;                    the end: the file name gets the screen the first time a
;                    key is asked for after the last step (the run would stop
;                    there), then these n keys are given over and over, so
;                    that the program leaves by itself
;   05h button col row
;                    a click (button 0 left, 1 right; 1-based cell), handed to
;                    the pointer tool (POINTER.COM) through int 33h; like a
;                    key it answers one poll, which sees no key
; A dump is the active page's cells (character, attribute), rows x columns.
;
; The program that started the feeder (DOSBox's shell running the batch
; file) is never fed: its calls go to the BIOS.

        bits    16
        cpu     386
        org     100h

STEP_KEY        equ     1
STEP_WAIT       equ     2
STEP_SNAP       equ     3
STEP_END        equ     4
STEP_CLICK      equ     5
FN_CLICK        equ     0FFC1h          ; the pointer tool's
SCRIPT_MAX      equ     0C000h - script    ; below the start-up stack
TICK_MS         equ     55
MIDNIGHT        equ     1800B0h         ; timer ticks in a day

        jmp     install

; ---- resident part -------------------------------------------------------
old_int16       dd      0
shell_psp       dw      0
own_psp         dw      0
step            dw      script          ; the step being played
keys_in         dw      0               ; keys of the key step in the buffer so far
quit_list       dw      0               ; n and the keys of the end step
quit_index      dw      0
exit_dumped     db      0
got_key         db      0
waiting         db      0               ; a wait step has begun
last_ticks      dd      0               ; the clock when the wait last looked
result          dw      0
ms_left         dw      0               ; below one timer tick, carried over
caller_ss       dw      0
caller_sp       dw      0
function        db      0               ; 0 read, 1 peek

handler:
        cmp     ah, 00h
        je      .ours
        cmp     ah, 10h
        je      .ours
        cmp     ah, 01h
        je      .ours
        cmp     ah, 11h
        je      .ours
.bios:
        jmp     far [cs:old_int16]
.ours:
        push    bx
        push    ax
        mov     ah, 51h                 ; the current PSP (safe inside DOS too)
        int     21h
        cmp     bx, [cs:shell_psp]
        pop     ax
        pop     bx
        je      .bios
        ; Our own stack and data from here on.
        mov     [cs:caller_ss], ss
        mov     [cs:caller_sp], sp
        push    cs
        pop     ss
        mov     sp, stack_top
        pusha
        push    ds
        push    es
        push    cs
        pop     ds
        cld
        and     ah, 01h
        mov     [function], ah
        call    play
        setc    [got_key]
        mov     [result], ax
        pop     es
        pop     ds
        popa
        mov     ss, [cs:caller_ss]
        mov     sp, [cs:caller_sp]
        mov     ax, [cs:result]
        ; ZF in the caller's flags: clear when a key is there.
        push    bp
        mov     bp, sp
        and     word [bp + 6], ~40h
        cmp     byte [cs:got_key], 0
        jne     .have_key
        or      word [bp + 6], 40h
.have_key:
        pop     bp
        iret

; Plays steps until one gives an answer. Out: CF and AX = the key, or CF
; clear (peek only: no key yet).
play:
        call    from_buffer
        jc      .done
        mov     si, [step]
        mov     al, [si]
        cmp     al, STEP_KEY
        je      .key
        cmp     al, STEP_WAIT
        je      .wait
        cmp     al, STEP_SNAP
        je      .snap
        cmp     al, STEP_CLICK
        je      .click
        ; The end of the script.
        cmp     byte [exit_dumped], 0
        jne     .quit_key
        mov     byte [exit_dumped], 1
        lea     dx, [si + 1]
        call    dump
        mov     si, [step]
        inc     si
.skip_exit_name:
        lodsb
        test    al, al
        jnz     .skip_exit_name
        mov     [quit_list], si
.quit_key:
        mov     si, [quit_list]
        mov     bx, [quit_index]
        mov     ax, [si + 1 + bx]
        cmp     byte [function], 0
        jne     .answer
        add     bx, 2
        movzx   cx, byte [si]
        add     cx, cx
        cmp     bx, cx
        jb      .next_quit
        xor     bx, bx
.next_quit:
        mov     [quit_index], bx
        jmp     .answer
.key:
        ; Into the buffer while it has room; the step is done when all are in.
        push    word 40h
        pop     es
        movzx   cx, byte [si + 1]
.next_key:
        mov     bx, [keys_in]
        cmp     bx, cx
        jae     .all_in
        mov     di, [es:1Ch]            ; the tail
        lea     dx, [di + 2]
        cmp     dx, [es:82h]
        jb      .no_wrap
        mov     dx, [es:80h]
.no_wrap:
        cmp     dx, [es:1Ah]            ; full: one word always stays free
        je      play
        add     bx, bx
        mov     ax, [si + 2 + bx]
        mov     [es:di], ax
        mov     [es:1Ch], dx
        inc     word [keys_in]
        jmp     .next_key
.all_in:
        mov     word [keys_in], 0
        add     cx, cx
        add     cx, 2
        add     [step], cx
        jmp     play
.answer:
        stc
.done:
        ret
.click:
        movzx   bx, byte [si + 1]
        movzx   cx, byte [si + 2]
        movzx   dx, byte [si + 3]
        mov     ax, FN_CLICK
        int     33h
        add     word [step], 4
        ; A read that must wait goes on to the next step.
        cmp     byte [function], 0
        je      play
        clc
        ret
.snap:
        lea     dx, [si + 1]
        call    dump
        mov     si, [step]
        inc     si
.skip_name:
        lodsb
        test    al, al
        jnz     .skip_name
        mov     [step], si
        jmp     play
.wait:
        cmp     byte [function], 0
        jne     .poll
        ; A read that must wait: the rest of the wait passes at once.
        mov     eax, [si + 1]
        call    pass_time
.wait_done:
        mov     byte [waiting], 0
        add     word [step], 5
        jmp     play
.poll:
        push    word 40h
        pop     es
        cmp     byte [waiting], 0
        jne     .waiting
        mov     byte [waiting], 1
        mov     eax, [es:6Ch]
        mov     [last_ticks], eax
.waiting:
        ; Each poll without a key is one millisecond.
        mov     eax, 1
        call    pass_time
        ; What the clock moved since the last look counts against the wait.
        mov     eax, [es:6Ch]
        mov     ebx, eax
        sub     eax, [last_ticks]
        jae     .no_midnight
        add     eax, MIDNIGHT
.no_midnight:
        mov     [last_ticks], ebx
        mov     ebx, TICK_MS
        mul     ebx
        mov     si, [step]
        cmp     eax, [si + 1]
        jae     .wait_done_poll
        sub     [si + 1], eax
        clc
        ret
.wait_done_poll:
        mov     byte [waiting], 0
        add     word [step], 5
        clc
        ret

; The key at the head of the BIOS keyboard buffer: CF and AX = the key
; (taken unless this is a peek), or CF clear when the buffer is empty.
from_buffer:
        push    es
        push    word 40h
        pop     es
        mov     bx, [es:1Ah]
        cmp     bx, [es:1Ch]
        je      .empty
        mov     ax, [es:bx]
        cmp     byte [function], 0
        jne     .have
        add     bx, 2
        cmp     bx, [es:82h]
        jb      .no_wrap
        mov     bx, [es:80h]
.no_wrap:
        mov     [es:1Ah], bx
.have:
        pop     es
        stc
        ret
.empty:
        pop     es
        clc
        ret

; Moves the BIOS clock (0040:006C) on by EAX milliseconds; DOS takes its time
; from there.
pass_time:
        push    es
        push    word 40h
        pop     es
        movzx   ebx, word [ms_left]
        add     eax, ebx
        xor     edx, edx
        mov     ebx, TICK_MS
        div     ebx
        mov     [ms_left], dx
        add     eax, [es:6Ch]
        cmp     eax, MIDNIGHT
        jb      .same_day
        sub     eax, MIDNIGHT
        mov     byte [es:70h], 1
.same_day:
        mov     [es:6Ch], eax
        pop     es
        ret

; Writes the active page into the file named at DS:DX, with our PSP current
; so that the handle is ours, not the program's.
dump:
        mov     ah, 51h
        int     21h
        push    bx
        mov     bx, [own_psp]
        mov     ah, 50h
        int     21h
        xor     cx, cx
        mov     ah, 3Ch
        int     21h
        jc      .done
        mov     bx, ax
        push    word 40h
        pop     es
        mov     al, [es:84h]            ; rows - 1 (EGA and later)
        test    al, al
        jnz     .rows_known
        mov     al, 24
.rows_known:
        inc     al
        mul     byte [es:4Ah]           ; columns
        add     ax, ax
        mov     cx, ax
        mov     dx, [es:4Eh]            ; the active page
        mov     ax, 0B800h
        cmp     byte [es:49h], 7
        jne     .colour
        mov     ax, 0B000h
.colour:
        push    ds
        mov     ds, ax
        mov     ah, 40h
        int     21h
        pop     ds
        mov     ah, 3Eh
        int     21h
.done:
        pop     bx
        mov     ah, 50h
        int     21h
        ret

        align   2
        times   256 db 0
stack_top:

; ---- start-up --------------------------------------------------------------
install:
        mov     [own_psp], cs
        ; The name from the command tail.
        mov     si, 81h
        call    skip_blanks
        cmp     word [si], "/S"
        je      snap_now
        cmp     word [si], "/s"
        je      snap_now
        call    end_word
        ; Load the script.
        mov     dx, si
        mov     ax, 3D00h
        int     21h
        jc      fail
        mov     bx, ax
        mov     dx, script
        mov     cx, SCRIPT_MAX
        mov     ah, 3Fh
        int     21h
        jc      fail
        mov     di, ax                  ; the script's length
        mov     ah, 3Eh
        int     21h
        ; Hook int 16h and stay.
        mov     ax, [16h]
        mov     [shell_psp], ax
        mov     ax, 3516h
        int     21h
        mov     [old_int16], bx
        mov     [old_int16 + 2], es
        mov     dx, handler
        mov     ax, 2516h
        int     21h
        lea     dx, [script + di + 15]
        shr     dx, 4
        mov     ax, 3100h
        int     21h

snap_now:
        add     si, 2
        call    skip_blanks
        call    end_word
        mov     dx, si
        call    dump
        mov     ax, 4C00h
        int     21h

fail:
        mov     ax, 4C01h
        int     21h

%include "command_tail.inc"

; The script is loaded here, behind the start-up code that loads it, and
; stays resident with the handler.
script:
