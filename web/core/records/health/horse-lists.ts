// A horse's board charges and papers, each replaced or removed by its id.
import { roundMoney } from '../../../shared/money/cents';
import type { EventData } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, idOf, readNumber, textOrNull } from '../../state/event-data';
import type { HorsePaper } from '../../state/types/animals';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';
import { horseOf } from './horse-care';

/** Replaces the record with the same id in its place, or appends it. */
function putById<T extends { id: string }>(list: T[], record: T): void {
  const i = list.findIndex((r) => r.id === record.id);
  if (i >= 0) list[i] = record;
  else list.push(record);
}

function chargeBoard(state: AppState, data: EventData): void {
  const unit = unitOf(state, data);
  const id = idOf(data.id);
  if (!unit || id === null) return;
  const horse = horseOf(unit);
  const charges = (horse.charges ??= []);
  if (data.removed) {
    horse.charges = charges.filter((c) => c.id !== id);
    return;
  }
  putById(charges, { id, date: asText(data.date), what: cutText(data.what, 120), amount: roundMoney(readNumber(data.amount) ?? 0) });
}

const PAPER_TEXTS = ['kind', 'number', 'vet', 'note'] as const;
const PAPER_DATES = ['issued', 'expires'] as const;

function setPaper(state: AppState, data: EventData): void {
  const unit = unitOf(state, data);
  const id = idOf(data.id);
  if (!unit || id === null) return;
  const horse = horseOf(unit);
  if (data.removed) {
    horse.papers = horse.papers.filter((p) => p.id !== id);
    return;
  }
  const paper: HorsePaper = { ...(horse.papers.find((p) => p.id === id)
    ?? { id, kind: 'other', number: '', vet: '', note: '', issued: null, expires: null, photo: null }) };
  for (const key of PAPER_TEXTS) if (key in data) paper[key] = cutText(data[key], 300);
  for (const key of PAPER_DATES) if (key in data) paper[key] = textOrNull(data[key]);
  if ('photo' in data) paper.photo = textOrNull(data.photo);
  putById(horse.papers, paper);
}

export const horseListKinds: KindTable = {
  'board.charge': chargeBoard,
  'horse.paper': setPaper,
};

/** An extra charge on a boarder's statement, by its id; `removed` takes it off. */
export const boardCharge = recordMaker<{ uid: string; id: string; removed?: true } & EventData>('board.charge');

/** One of a horse's papers, by its id; `removed` takes it off. */
export const horsePaper = recordMaker<{ uid: string; id: string; removed?: true } & EventData>('horse.paper');
