; Start-up code of the DOS programs, small model. DOS enters with CS the code
; segment, SS:SP the data segment and the top of the stack (both from the MZ
; header that program.ld writes), and DS = ES = the PSP.
;
; The programs are 386 code. Everything before cpu_ok is 8086 code, so that an
; older PC gets one line that says so instead of a hang (tests/dos checks this
; by disassembling it as 8086 code).

bits 16

extern vako_program_main        ; int vako_program_main(), one per program
extern vako_psp_segment
extern __bss_start, __bss_end
extern __data_paragraphs        ; data, bss and stack, in paragraphs
extern vako_needs_386_texts     ; the line an older CPU gets: Norwegian, English

global start, cpu_ok

section .text.start progbits alloc exec nowrite align=1

start:
        mov     bx, ds                  ; the PSP
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
        cld
        ; The flags register tells the CPU: an 8086 or 8088 keeps bits 12 to
        ; 15 set, a 286 in real mode keeps them clear, a 386 lets them change.
        pushf
        pop     dx                      ; the flags as they were
        mov     ax, dx
        and     ax, 0FFFh
        push    ax
        popf
        pushf
        pop     ax
        and     ax, 0F000h
        cmp     ax, 0F000h
        je      .old_cpu
        mov     cx, dx
        or      cx, 0F000h
        push    cx
        popf
        pushf
        pop     ax
        test    ax, 0F000h
        jnz     cpu_ok
.old_cpu:
        ; In English when the environment's LANG says so: "EN" in any case,
        ; alone or before a character that is not a letter, as the programs
        ; read it later. The table holds 32-bit pointers.
        xor     si, si                  ; Norwegian
        mov     es, bx
        mov     es, [es:2Ch]
        xor     di, di
        mov     ax, es
        test    ax, ax
        jz      .chosen
.variable:
        cmp     byte [es:di], 0
        je      .chosen
        cmp     word [es:di], 'LA'
        jne     .next_variable
        cmp     word [es:di + 2], 'NG'
        jne     .next_variable
        cmp     byte [es:di + 4], '='
        jne     .next_variable
        mov     ax, [es:di + 5]
        or      ax, 2020h
        cmp     ax, 'en'
        jne     .chosen
        mov     al, [es:di + 7]
        or      al, 20h
        cmp     al, 'a'
        jb      .english
        cmp     al, 'z'
        jbe     .chosen
.english:
        mov     si, 4
        jmp     .chosen
.next_variable:
        xor     al, al
        mov     cx, 0FFFFh
        repne   scasb
        jmp     .variable
.chosen:
        mov     si, [vako_needs_386_texts + si]
.print:
        lodsb
        test    al, al
        jz      .printed
        mov     dl, al
        mov     ah, 2
        int     21h
        jmp     .print
.printed:
        mov     ax, 4C01h
        int     21h
cpu_ok:
        push    dx
        popf
        ; A fresh static state: bss is zero.
        mov     di, __bss_start
        mov     cx, __bss_end
        sub     cx, di
        xor     al, al
        rep stosb
        mov     [vako_psp_segment], bx
        ; Keep only PSP, code, data and stack, so DOS memory can be allocated
        ; for the far heap and the command interpreter.
        mov     ax, ss
        sub     ax, bx
        add     ax, __data_paragraphs
        mov     es, bx
        mov     bx, ax
        mov     ah, 4Ah
        int     21h
        push    ds
        pop     es
        ; The compiler addresses the stack through ESP.
        movzx   esp, sp
        ; Compiled functions end in a 32-bit return.
        call    dword vako_program_main
        mov     ah, 4Ch
        int     21h

section .note.GNU-stack noalloc noexec nowrite progbits
