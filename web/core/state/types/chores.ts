import type { OpenRecord } from './open-record';

export interface Chore extends OpenRecord {
  cid: string;
}

export interface ChoreLibItem extends OpenRecord {}
export interface ChoreDone extends OpenRecord {}
export interface StepTick extends OpenRecord {}
export interface ChoreTimer extends OpenRecord {}
export interface ChoreBack extends OpenRecord {}
export interface ChoreSkip extends OpenRecord {}
export interface Cheer extends OpenRecord {}
export interface DoneBy extends OpenRecord {}
