// A person's chip in their colour.
import { esc } from '../../core/kit/escape';
import type { Person } from '../../core/state/types/people';

const COLOR_RE = /^#[0-9a-fA-F]{3,8}$/;

/** A colour fit for a style attribute, else empty. */
export function safeColor(color: unknown): string {
  return typeof color === 'string' && COLOR_RE.test(color) ? color : '';
}

export function personChip(person: Pick<Person, 'name' | 'color'>): string {
  const color = safeColor(person.color);
  return `<span class="chip pchip"${color ? ` style="border-color:${color}"` : ''}>${esc(person.name)}</span>`;
}
