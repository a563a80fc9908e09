import { esc } from './escape';
import { $, $$ } from './dom';
import { refuse } from './refusal';
import { toast } from './toast';
import { inHost, isPhoneAgent, isWindowsAgent } from '../bridge';
import { localToday, parseDate, usDate } from '../dates';

/** A date field typed as MM/DD/YYYY, with a calendar button and a hidden picker. */
export function dIn(id: string, date: string | null | undefined, extra = ''): string {
  return (
    `<span class="dwrap"><input type="text" id="${esc(id)}" class="dtext" inputmode="numeric" autocomplete="off" ` +
    `placeholder="MM/DD/YYYY" value="${esc(usDate(date ?? ''))}"${extra ? ' ' + extra : ''}>` +
    `<button type="button" class="mini dcal" title="Pick from the calendar" aria-label="Calendar">📅</button>` +
    `<input type="date" class="dpick" tabindex="-1" aria-hidden="true"></span>`
  );
}

/** Rewrites typed digits as MM/DD/YYYY from their first 8 digits. */
export function slashDigits(value: string): string {
  const digits = value.replace(/\D/g, '').slice(0, 8);
  if (digits.length <= 2) return digits;
  if (digits.length <= 4) return `${digits.slice(0, 2)}/${digits.slice(2)}`;
  return `${digits.slice(0, 2)}/${digits.slice(2, 4)}/${digits.slice(4)}`;
}

function wireDateField(input: HTMLInputElement): void {
  let manual = false;
  input.addEventListener('input', (event) => {
    const e = event as InputEvent;
    const typed = e.data ?? '';
    if (/[/\-. ]/.test(typed)) manual = true;
    if (input.value === '') manual = false;
    const deleting = (e.inputType ?? '').startsWith('delete');
    if (!manual && !deleting && /^[\d/]*$/.test(input.value)) {
      const next = slashDigits(input.value);
      if (next !== input.value) input.value = next;
    }
    input.classList.toggle('bad', input.value.length >= 8 && parseDate(input.value) === '');
  });
  input.addEventListener('blur', () => {
    const read = parseDate(input.value);
    if (read) input.value = usDate(read);
    input.classList.toggle('bad', input.value.trim() !== '' && !read);
  });
  const wrap = input.closest('.dwrap');
  const picker = wrap ? $<HTMLInputElement>('.dpick', wrap) : null;
  const button = wrap ? $<HTMLButtonElement>('.dcal', wrap) : null;
  if (!picker || !button) return;
  button.addEventListener('click', () => {
    picker.value = parseDate(input.value) || localToday();
    try {
      picker.showPicker();
    } catch {
      picker.click();
    }
  });
  picker.addEventListener('change', () => {
    if (!picker.value) return;
    input.value = usDate(picker.value);
    input.classList.remove('bad');
    input.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

const VOICE_HINT_PHONE = '🎤 Talk instead of typing: tap the microphone on your keyboard.';
const VOICE_HINT_PC = '🎤 Talk instead of typing: press Windows key + H.';

/** The line under a text area on how to talk instead of typing; none where the system has no voice typing. */
function voiceHint(): string | null {
  if (isPhoneAgent) return VOICE_HINT_PHONE;
  // The desktop program on another system than Windows has no voice typing to point to.
  if (inHost && !isWindowsAgent) return null;
  return VOICE_HINT_PC;
}

/** Wires the date fields, the text fields and the fill buttons under root (each once). */
export function wireFields(root: ParentNode): void {
  for (const input of $$<HTMLInputElement>('input.dtext', root)) {
    if (input.dataset.wired) continue;
    input.dataset.wired = '1';
    wireDateField(input);
  }
  for (const field of $$<HTMLInputElement | HTMLTextAreaElement>('textarea, input:not([type]), input[type="text"]', root)) {
    if (field.dataset.wiredText) continue;
    field.dataset.wiredText = '1';
    if (field.classList.contains('dtext')) continue;
    const mode = field.getAttribute('inputmode');
    if (mode === 'numeric' || mode === 'decimal') continue;
    field.setAttribute('autocapitalize', 'sentences');
    field.spellcheck = true;
    if (field instanceof HTMLTextAreaElement && !field.closest('.vbox')) {
      const next = field.nextElementSibling;
      const hintText = voiceHint();
      if (hintText !== null && !next?.classList.contains('vbox') && !next?.classList.contains('voicehint')) {
        const hint = document.createElement('div');
        hint.className = 'voicehint';
        hint.textContent = hintText;
        field.after(hint);
      }
    }
  }
  for (const button of $$<HTMLElement>('[data-fill]', root)) {
    if (button.dataset.wiredFill) continue;
    button.dataset.wiredFill = '1';
    button.addEventListener('click', () => {
      const target = document.getElementById(button.dataset.fill ?? '') as HTMLInputElement | null;
      if (!target) return;
      target.value = button.dataset.v ?? '';
      target.dispatchEvent(new Event('change', { bubbles: true }));
    });
  }
}

/** The field's value: "" without the field; a date field's date; else trimmed. */
export function val(root: ParentNode, selector: string): string {
  const field = $<HTMLInputElement>(selector, root);
  if (!field) return '';
  if (field.classList.contains('dtext')) return parseDate(field.value);
  return (field.value ?? '').trim();
}

/** The field exists and holds text that is not a date. */
export function badDate(root: ParentNode, selector: string): boolean {
  const field = $<HTMLInputElement>(selector, root);
  if (!field) return false;
  return field.value.trim() !== '' && parseDate(field.value) === '';
}

export const NO_DATE = 'Type a date like 10/25/2026 (Or tap 📅).';
export const FUTURE_DATE = 'That date is in the future.';

/** The refusal of a date field: in its dialog, or as a toast where there is none. */
function refuseDate(root: ParentNode, selector: string, message: string): null {
  const box = root instanceof Element ? root.closest<HTMLElement>('.modal') : null;
  if (box) refuse(box, message, selector);
  else toast(message);
  return null;
}

/** A date on or before today from a date field, or null after refusing it. */
export function readPastDate(root: ParentNode, selector = '#fDate'): string | null {
  const date = val(root, selector);
  if (!date) return refuseDate(root, selector, NO_DATE);
  if (date > localToday()) return refuseDate(root, selector, FUTURE_DATE);
  return date;
}
