; Start-up code of the DOS programs, small model. DOS enters with CS the code
; segment, SS:SP the data segment and the top of the stack (both from the MZ
; header that program.ld writes), and DS = ES = the PSP.

bits 16

extern vako_program_main        ; int vako_program_main(), one per program
extern vako_psp_segment
extern __bss_start, __bss_end
extern __data_paragraphs        ; data, bss and stack, in paragraphs

global start

section .text.start progbits alloc exec nowrite align=1

start:
        mov     bx, ds                  ; the PSP
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
        cld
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
