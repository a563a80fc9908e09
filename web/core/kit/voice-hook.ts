// Talking into text boxes is provided from outside the core; until then a voice field is a plain box.
import { esc } from './escape';

export interface VoiceInput {
  /** A text box (or a 3-row text area) with a 🎤 button and its status line. */
  voiceField(id: string, value?: string, placeholder?: string, multiLine?: boolean): string;
  /** Wires every 🎤 button under root. */
  wireVoiceFields(root: ParentNode): void;
  /** The phone can listen by itself. */
  canListen(): boolean;
}

let voice: VoiceInput | null = null;

export function setVoiceInput(input: VoiceInput): void {
  voice = input;
}

export function voiceField(id: string, value = '', placeholder = 'Optional', multiLine = false): string {
  if (voice) return voice.voiceField(id, value, placeholder, multiLine);
  const box = multiLine
    ? `<textarea id="${esc(id)}" rows="3" placeholder="${esc(placeholder)}">${esc(value)}</textarea>`
    : `<input id="${esc(id)}" value="${esc(value)}" placeholder="${esc(placeholder)}">`;
  return `<div class="vbox">${box}</div>`;
}

export function wireVoiceFields(root: ParentNode): void {
  voice?.wireVoiceFields(root);
}

export function canListen(): boolean {
  return voice?.canListen() ?? false;
}
