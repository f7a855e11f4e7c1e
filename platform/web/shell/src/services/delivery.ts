// How the page's services answer the game: each answer is a call into the module, made as soon as
// the game runs (answers that come earlier wait for it).
import type { ThornvaleModule } from '../module';

export type Deliver = (fn: (m: ThornvaleModule) => void) => void;

export class Delivery {
  private target: Deliver | null = null;
  private readonly waiting: ((m: ThornvaleModule) => void)[] = [];

  readonly deliver: Deliver = (fn) => {
    if (this.target) this.target(fn);
    else this.waiting.push(fn);
  };

  connect(target: Deliver): void {
    this.target = target;
    for (const fn of this.waiting.splice(0)) target(fn);
  }
}
