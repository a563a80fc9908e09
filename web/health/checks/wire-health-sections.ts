// Wires the health and treatments cards after the animal page is drawn.
import { localToday, shortDate } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { noteHistory } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { treatDryOk } from '../../core/records/health/treatments';
import type { Unit } from '../../core/state/unit-types';
import { fillPictures } from '../../core/store/fill-pictures';
import { appendEvents, appState } from '../../core/store/records';
import { unrecordedTreatment } from '../rules/treatment-text';
import { treatmentForm } from '../treatment/treatment-form';
import { wireTrimNoteOffer } from '../trims/trim-notes';
import { healthKindText } from './health-kinds';
import { liveEventId } from './live-event-id';

export const UPDATE_PLACEHOLDER = 'How is it now? E.g. swelling down, vet says keep wrapped';

function openUpdates(unit: Unit, hid: string): void {
  const entry = unit.health.find((e) => e.hid === hid);
  if (!entry) return;
  const label = `${healthKindText(entry.kind)} · ${shortDate(entry.date)}`;
  noteHistory({
    title: `Update - ${healthKindText(entry.kind)} ${shortDate(entry.date)}`,
    kind: 'health.note',
    key: { uid: unit.uid, hid },
    first: { label, text: entry.text },
    log: () => appState.units.get(unit.uid)?.health.find((e) => e.hid === hid)?.log ?? [],
    placeholder: UPDATE_PLACEHOLDER,
  });
}

/** The treatments card's "✓ Checked" buttons. */
export function wireTreatmentsCard(root: ParentNode): void {
  for (const b of $$<HTMLButtonElement>('#treatCard [data-dryok]', root)) {
    b.addEventListener('click', async () => {
      b.disabled = true;
      await appendEvents(treatDryOk({ tid: b.dataset.dryok ?? '' }));
      toast('Marked checked');
    });
  }
}

/** Both cards of the animal page. */
export function wireHealthSections(root: ParentNode, unit: Unit): void {
  wireTreatmentsCard(root);
  wireHealthCard(root, unit);
}

/** The health card's updates, treatment offers, pictures and trim offers. */
export function wireHealthCard(root: ParentNode, unit: Unit): void {
  const state = appState;
  for (const b of $$<HTMLButtonElement>('[data-hupd]', root)) {
    b.addEventListener('click', () => openUpdates(unit, b.dataset.hupd ?? ''));
  }
  for (const b of $$<HTMLButtonElement>('[data-hmake]', root)) {
    b.addEventListener('click', () => {
      const entry = unit.health.find((e) => e.hid === b.dataset.hmake);
      const hint = entry && unrecordedTreatment(state, unit.uid, entry.date, entry.text);
      if (!entry || !hint) return;
      // Taking the entry off would hide its pictures too: only a plain entry is offered to go.
      const fromEvent = entry.photos.length === 0 ? liveEventId(state, 'health', entry.hid) || undefined : undefined;
      treatmentForm(unit, { hint, date: entry.date, text: entry.text, fromEvent });
    });
  }
  for (const b of $$<HTMLButtonElement>('[data-nmake]', root)) {
    b.addEventListener('click', () => {
      const note = unit.notes.find((n) => n.id === b.dataset.nmake);
      const hint = note && unrecordedTreatment(state, unit.uid, note.date, note.text);
      if (!note || !hint) return;
      treatmentForm(unit, { hint, date: note.date, text: note.text, fromEvent: note.id });
    });
  }
  fillPictures(root, { within: '#healthCard', dropMissing: true });
  wireTrimNoteOffer(root, state, unit, localToday());
}
