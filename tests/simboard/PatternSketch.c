/* What the stand-in compiler hands out as a compiled sketch: a small AVR
 * program whose flash holds a recognisable pattern. Built with
 * -DMEMORY_SKETCH it also stores a mark in the EEPROM when it runs, as the
 * memory sketch's setup() stores its values. Then it sleeps for good. */
#include <avr/eeprom.h>
#include <avr/interrupt.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>

#ifdef MEMORY_SKETCH
#define KIND "memory"
#else
#define KIND "controller"
#endif

#define LINE "simulated board " KIND " sketch | "
#define TIMES4(text) text text text text

static const char pattern[] PROGMEM = TIMES4(TIMES4(TIMES4(LINE)));

int main(void) {
    volatile char last = pgm_read_byte(&pattern[sizeof pattern - 2]);
    (void)last;
#ifdef MEMORY_SKETCH
    static const char mark[] = "memory sketch ran";
    eeprom_update_block(mark, (void*)0, sizeof mark);
#endif
    cli();
    sleep_enable();
    sleep_cpu();
    for (;;) {
    }
}
