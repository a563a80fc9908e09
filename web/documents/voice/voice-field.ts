// Text boxes with a 🎤 button: the phone listens, the PC opens the system's voice typing.
import { esc } from '../../core/kit/escape';
import { $, $$ } from '../../core/kit/dom';
import { startVoiceTyping } from '../../core/store/files';
import { errorText } from '../../core/error-text';
import { canListen, listenOnce } from './listen';
import { settle } from '../../core/kit/save';

export const TALK_NOW_PC = '🎤 Talk now - Windows voice typing puts the words in the box. (If it isn\'t listening, click the mic in its little bar.)';
export const KEY_HINT = '🎤 Press Windows key + H and talk - The words go in the box.';
const REFOCUS_MS = 400;

export function voiceField(id: string, value = '', placeholder = 'Optional', multiLine = false): string {
  const attrs = `id="${esc(id)}" placeholder="${esc(placeholder)}"`;
  const box = multiLine ? `<textarea ${attrs} rows="3">${esc(value)}</textarea>` : `<input ${attrs} value="${esc(value)}">`;
  return (
    `<div class="vbox">${box}<button type="button" class="vmic" data-for="${esc(id)}" title="Talk instead of typing">🎤</button></div>` +
    `<div class="vsay muted" data-for="${esc(id)}" hidden></div>`
  );
}

/** The field's trimmed words, a blank, and the new words with a capital first letter. */
export function addWords(current: string, words: string): string {
  const before = current.trim();
  const added = words.charAt(0).toUpperCase() + words.slice(1);
  return before ? `${before} ${added}` : added;
}

function say(line: HTMLElement | null, text: string): void {
  if (!line) return;
  line.textContent = text;
  line.hidden = text === '';
}

function focusAtEnd(field: HTMLInputElement | HTMLTextAreaElement): void {
  field.focus();
  const end = field.value.length;
  field.setSelectionRange(end, end);
}

async function typeByVoice(field: HTMLInputElement | HTMLTextAreaElement, line: HTMLElement | null): Promise<void> {
  focusAtEnd(field);
  const start = await startVoiceTyping();
  if (start.started) {
    say(line, TALK_NOW_PC);
    setTimeout(() => field.focus(), REFOCUS_MS);
  } else if (start.refusal !== null) {
    say(line, `🎤 ${start.refusal} - type in the box instead.`);
  } else {
    say(line, KEY_HINT);
  }
}

async function listenInto(button: HTMLButtonElement, field: HTMLInputElement | HTMLTextAreaElement, line: HTMLElement | null): Promise<void> {
  button.disabled = true;
  say(line, '🎤 Getting ready…');
  try {
    const words = await listenOnce('Say the note', () => say(line, '🎤 Talk now…'));
    if (words) {
      field.value = addWords(field.value, words);
      field.dispatchEvent(new Event('input', { bubbles: true }));
      say(line, '');
    } else {
      say(line, "Didn't catch that - Tap 🎤 to try again.");
    }
  } catch (err) {
    say(line, `Voice typing isn't working on this phone (${errorText(err)}) - Use the keyboard's microphone.`);
  } finally {
    button.disabled = false;
  }
}

export function wireVoiceFields(root: ParentNode): void {
  for (const button of $$<HTMLButtonElement>('button.vmic', root)) {
    if (button.dataset.wired) continue;
    button.dataset.wired = '1';
    const id = button.dataset.for ?? '';
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => {
      const field = $<HTMLInputElement | HTMLTextAreaElement>(`#${CSS.escape(id)}`, root);
      const line = $$<HTMLElement>('.vsay', root).find((el) => el.dataset.for === id) ?? null;
      if (!field) return;
      settle((canListen() ? listenInto(button, field, line) : typeByVoice(field, line)));
    });
  }
}
