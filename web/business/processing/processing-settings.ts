// The Settings card "🔪 Processing": the farm's versions of the checklists (edited on a working copy
// that takes every keystroke) and the processors directory.
import { $, $$, ask, esc, toast } from '../../core/kit';
import { holdTyping } from '../../core/kit/held-typing';
import { farmSet } from '../../core/records/farm-settings';
import type { AppState } from '../../core/state/app-state';
import { appendEvents, appState } from '../../core/store/records';
import { CHECKLIST_NAMES, type ChecklistKey, type ChecklistSection } from './checklist-data';
import { checklistOf, isOwnChecklist } from './processing-model';
import { bestRatings } from './procday-markup';
import { processorForm } from './processor-form';

/** The list being edited and its working copy, kept while the pages run. */
interface Editing {
  key: ChecklistKey;
  sections: ChecklistSection[];
}
let editing: Editing | null = null;

/** The list as saved: trimmed, empty titles "Section", empty items and emptied sections dropped. */
export function cleanedList(sections: readonly ChecklistSection[]): ChecklistSection[] {
  return sections
    .map((s) => ({ title: s.title.trim() || 'Section', items: s.items.map((i) => i.trim()).filter(Boolean) }))
    .filter((s) => s.items.length > 0);
}

function editorHtml(e: Editing): string {
  const sections = e.sections.map((s, si) => '<fieldset class="box">' +
    `<input type="text" data-ptitle="${si}" aria-label="Section name" value="${esc(s.title)}">` +
    s.items.map((item, ii) => `<div class="bar"><input type="text" data-pitem="${si}-${ii}" value="${esc(item)}" aria-label="Item">` +
      `<button type="button" class="mini" data-pdel="${si}-${ii}" title="Remove this item">✕</button></div>`).join('') +
    `<button type="button" class="mini" data-padd="${si}">+ Add an item</button></fieldset>`).join('');
  return sections + '<div class="bar"><button type="button" class="btn ghost" data-pe="section">+ Add a section</button>' +
    '<button type="button" class="btn" data-pe="save">Save the list</button><button type="button" class="btn ghost" data-pe="cancel">Cancel</button>' +
    '<button type="button" class="btn ghost" data-pe="starter">Back to the starter list</button></div>';
}

export function processingSettingsCard(state: AppState): string {
  const lists = CHECKLIST_NAMES.map(({ key, name }) => {
    if (editing?.key === key) return `<div class="pslist"><b>${esc(name)}</b>${editorHtml(editing)}</div>`;
    const n = checklistOf(state.farm, key).reduce((sum, s) => sum + s.items.length, 0);
    return `<p class="pslist"><b>${esc(name)}</b> ${esc(`${n} items · ${isOwnChecklist(state.farm, key) ? 'your own list' : 'the starter list'}`)} ` +
      `<button type="button" class="mini" data-pedit="${key}">Edit</button></p>`;
  }).join('');
  const processors = [...state.processors.values()].sort((a, b) => a.name.localeCompare(b.name));
  const rows = processors.length
    ? processors.map((p) => {
      const small = [p.where, p.phone].filter(Boolean).join(' · ') + (p.quotes.length ? ` · ${p.quotes.length} quote${p.quotes.length === 1 ? '' : 's'}` : '') +
        (p.ratings.length ? ` · liked most: ${bestRatings(p, 1)}` : '');
      return `<p><b>${esc(p.name)}</b> <small>${esc(small)}</small> <button type="button" class="mini" data-popen="${esc(p.id)}">Open</button></p>`;
    }).join('')
    : '<p class="muted">None yet - add the butchers and plants you use, with their quotes and notes.</p>';
  return '<section class="card" id="procSettings"><h3>🔪 Processing</h3>' +
    `<p class="muted">${esc('The processing-day checklists. They start filled in - change the words, take items out, add your own. Barnlow keeps your version for next time.')}</p>` +
    lists + `<h4>Processors</h4>${rows}<button type="button" class="btn ghost" data-pnew>+ Add a processor</button></section>`;
}

const listsWithout = (key: ChecklistKey): Record<string, unknown> => {
  const out: Record<string, unknown> = { ...(appState.farm.procLists ?? {}) };
  delete out[key];
  return out;
};

export function wireProcessingSettings(root: ParentNode, redraw: () => void): void {
  const card = $<HTMLElement>('#procSettings', root as HTMLElement);
  if (!card) return;
  holdTyping(card);
  const again = (): void => {
    const y = window.scrollY;
    redraw();
    window.scrollTo(0, y);
  };
  for (const b of $$<HTMLButtonElement>('[data-pedit]', card)) b.addEventListener('click', () => {
    const key = b.dataset.pedit as ChecklistKey;
    editing = { key, sections: checklistOf(appState.farm, key).map((s) => ({ title: s.title, items: [...s.items] })) };
    again();
  });
  for (const b of $$<HTMLButtonElement>('[data-popen]', card)) b.addEventListener('click', () => {
    const p = appState.processors.get(b.dataset.popen ?? '');
    if (p) processorForm(p, again);
  });
  $('[data-pnew]', card)?.addEventListener('click', () => processorForm(null, again));
  const e = editing;
  if (!e) return;
  for (const input of $$<HTMLInputElement>('[data-ptitle]', card)) input.addEventListener('input', () => {
    const s = e.sections[Number(input.dataset.ptitle)];
    if (s) s.title = input.value;
  });
  for (const input of $$<HTMLInputElement>('[data-pitem]', card)) input.addEventListener('input', () => {
    const [si, ii] = (input.dataset.pitem ?? '').split('-').map(Number);
    const s = e.sections[si!];
    if (s) s.items[ii!] = input.value;
  });
  for (const b of $$<HTMLButtonElement>('[data-pdel]', card)) b.addEventListener('click', () => {
    const [si, ii] = (b.dataset.pdel ?? '').split('-').map(Number);
    e.sections[si!]?.items.splice(ii!, 1);
    again();
  });
  for (const b of $$<HTMLButtonElement>('[data-padd]', card)) b.addEventListener('click', () => {
    const si = Number(b.dataset.padd);
    const s = e.sections[si];
    if (!s) return;
    s.items.push('');
    again();
    setTimeout(() => $<HTMLInputElement>(`#procSettings [data-pitem="${si}-${s.items.length - 1}"]`, document.body)?.focus(), 50);
  });
  $('[data-pe="section"]', card)?.addEventListener('click', () => {
    e.sections.push({ title: 'New section', items: [''] });
    again();
  });
  $('[data-pe="cancel"]', card)?.addEventListener('click', () => {
    editing = null;
    again();
  });
  $('[data-pe="save"]', card)?.addEventListener('click', async () => {
    await appendEvents(farmSet({ procLists: { ...(appState.farm.procLists ?? {}), [e.key]: cleanedList(e.sections) } }));
    editing = null;
    toast('Checklist saved');
    again();
  });
  $('[data-pe="starter"]', card)?.addEventListener('click', async () => {
    const name = CHECKLIST_NAMES.find((c) => c.key === e.key)?.name ?? '';
    if (!(await ask('Back to the starter list?', `Your changes to "${name}" are replaced by Barnlow's starter list.`, 'Use the starter list'))) return;
    await appendEvents(farmSet({ procLists: listsWithout(e.key) }));
    editing = null;
    again();
  });
}
