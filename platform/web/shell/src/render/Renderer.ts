// Applies the engine's view ops to the page: one element per node under the stage. Text is only
// ever set as text. Look and layout are CSS (src/styles/base.css); this file sets classes, data
// attributes and CSS variables, and positions only what the engine positions itself.
import { Op, OpReader, readOp, type ViewOpRecord } from './viewOps';

export const REFERENCE_WIDTH = 1080;
export const REFERENCE_HEIGHT = 1920;

interface Clip {
  name: string;
  length: number;
  speed: number;
  loop: boolean;
}

interface NodeRec {
  id: number;
  name: string;
  parent: NodeRec | null;
  children: NodeRec[];
  el: HTMLElement;
  label: HTMLSpanElement | null;
  input: HTMLInputElement | null;
  line: SVGPolylineElement | SVGPolygonElement | null;
  attrs: Map<string, string>;
  /** The clip the node's style names, and whether it was hidden since (its animation is gone). */
  clip: Clip | null;
  clipHidden: boolean;
}

export interface RendererOptions {
  /** A sprite's address: its name becomes <spriteFolder><name>.svg beside the page. */
  spriteFolder: string;
}

const SVG_NS = 'http://www.w3.org/2000/svg';
// What the game says of a node for assistive technology: its attribute names and the values each
// may take (null: any text).
const ACCESSIBLE: Record<string, { attribute: string; values: RegExp | null }> = {
  label: { attribute: 'aria-label', values: null },
  title: { attribute: 'title', values: null },
  role: { attribute: 'role', values: /^(dialog|group|status|region|img|presentation)$/ },
  live: { attribute: 'aria-live', values: /^(polite|assertive|off)$/ },
  pressed: { attribute: 'aria-pressed', values: /^(true|false)$/ },
  modal: { attribute: 'aria-modal', values: /^(true|false)$/ },
  // A region whose texts the page reads out as they change (Announcer), named by their labels.
  announce: { attribute: 'data-announce', values: /^(polite|off)$/ },
};

// Reads the changed texts of announcing regions out through one polite live region, at most once a
// second: a currency that changes every second is told every second, never faster, and the latest
// amount wins. The game writes no op for it.
export class Announcer {
  static readonly everyMs = 1000;
  readonly region: HTMLDivElement;
  private readonly pending = new Map<Element, string>();
  private last = -Infinity;
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor() {
    this.region = document.createElement('div');
    this.region.id = 'tv-announcer';
    this.region.className = 'tv-sr-only';
    this.region.setAttribute('aria-live', 'polite');
    document.body.appendChild(this.region);
  }

  /** A text changed in an announcing region: told under the name of what it belongs to. */
  changed(el: Element, text: string): void {
    const region = el.closest('[data-announce]');
    if (!region || region.getAttribute('data-announce') !== 'polite') return;
    const named = el.closest('[aria-label]');
    const key = named && region.contains(named) ? named : el;
    const name = key === el ? '' : `${key.getAttribute('aria-label')} `;
    this.pending.set(key, `${name}${text.trim()}`);
    if (this.timer === null) {
      const wait = Math.max(0, this.last + Announcer.everyMs - performance.now());
      this.timer = setTimeout(() => this.flush(), wait);
    }
  }

  private flush(): void {
    this.timer = null;
    if (this.pending.size === 0) return;
    this.region.textContent = [...this.pending.values()].join(', ');
    this.pending.clear();
    this.last = performance.now();
  }
}
// Classes and names the game sends become class names and CSS variable names only when they are
// plain identifiers.
const IDENT = /^[A-Za-z_][A-Za-z0-9_-]*$/;

function rgba(packed: number): string {
  const r = (packed >>> 24) & 255;
  const g = (packed >>> 16) & 255;
  const b = (packed >>> 8) & 255;
  const a = packed & 255;
  return `rgba(${r}, ${g}, ${b}, ${+(a / 255).toFixed(4)})`;
}

export class Renderer {
  private readonly nodes = new Map<number, NodeRec>();
  private readonly roots: NodeRec[] = [];
  private readonly resizeObserver: ResizeObserver | null = null;
  // Nodes whose clip stopped when they were hidden; see settleHiddenClips.
  private readonly hiddenClips = new Set<NodeRec>();
  private readonly playedNow = new Set<NodeRec>();
  // Dialogs shown in the order they opened, each with what had the focus before it; and the ones
  // shown or hidden by the buffer being applied, settled once it is.
  private readonly dialogs: { rec: NodeRec; returnTo: Element | null }[] = [];
  private readonly dialogChanges: [NodeRec, boolean][] = [];
  private readonly announcer = new Announcer();

  constructor(
    readonly stage: HTMLElement,
    private readonly options: RendererOptions,
  ) {
    this.updateUnits();
    if (typeof ResizeObserver !== 'undefined') {
      this.resizeObserver = new ResizeObserver(() => this.updateUnits());
      this.resizeObserver.observe(stage);
    }
    window.addEventListener('resize', () => this.updateUnits());
  }

  /** The stage's size of one reference unit, as CSS variables the layout uses. */
  updateUnits(): void {
    const rect = this.stage.getBoundingClientRect();
    const ux = rect.width / REFERENCE_WIDTH;
    const uy = rect.height / REFERENCE_HEIGHT;
    this.stage.style.setProperty('--ux', `${ux}px`);
    this.stage.style.setProperty('--uy', `${uy}px`);
    this.stage.style.setProperty('--u', `${Math.min(ux, uy)}px`);
  }

  nodeCount(): number {
    return this.nodes.size;
  }

  /**
   * Applies one buffer of ops in order. On an op it does not know it reports an error and stops:
   * the rest of the buffer cannot be read, so the screen no longer follows the game.
   */
  apply(bytes: Uint8Array): boolean {
    const r = new OpReader(bytes);
    try {
      while (!r.atEnd()) {
        const at = r.offset();
        const op = readOp(r);
        if (op.payload === null) {
          console.error(`Thornvale: unknown view op ${op.code} at byte ${at}; the screen stops here.`);
          return false;
        }
        this.applyOne(op);
      }
    } catch (e) {
      console.error('Thornvale: unreadable view ops; the screen stops here.', e);
      return false;
    } finally {
      this.settleHiddenClips();
      this.settleFocus();
    }
    return true;
  }

  /**
   * An opened window takes the focus and gives it back when it closes: to what had it before, or
   * to the window below, so a keyboard player never loses their place.
   */
  private settleFocus(): void {
    const changes = this.dialogChanges.splice(0);
    let focus: HTMLElement | null = null;
    for (const [rec, shown] of changes) {
      const at = this.dialogs.findIndex((d) => d.rec === rec);
      if (shown && at < 0 && this.nodes.has(rec.id)) {
        this.dialogs.push({ rec, returnTo: document.activeElement });
        rec.el.tabIndex = -1;
        focus = rec.el;
      } else if (!shown && at >= 0) {
        const [{ returnTo }] = this.dialogs.splice(at, 1);
        const active = document.activeElement;
        if (active && active !== document.body && !rec.el.contains(active)) continue;
        const back = returnTo instanceof HTMLElement && returnTo.isConnected && returnTo.getClientRects().length > 0;
        focus = back ? (returnTo as HTMLElement) : (this.dialogs.at(-1)?.rec.el ?? null);
        if (!focus && active instanceof HTMLElement && rec.el.contains(active)) active.blur();
      }
    }
    focus?.focus({ preventScroll: true });
  }

  private need(id: number, code: number): NodeRec | null {
    const rec = this.nodes.get(id);
    if (!rec) console.error(`Thornvale: view op ${code} names unknown node ${id}.`);
    return rec ?? null;
  }

  private applyOne(op: ViewOpRecord): void {
    const { code, id } = op;
    switch (op.code) {
      case Op.Create: {
        const [parent, index, kind, name] = op.payload;
        this.create(id, parent, index, kind, name);
        break;
      }
      case Op.Destroy: {
        const rec = this.need(id, code);
        if (rec) this.destroy(rec);
        break;
      }
      case Op.SetActive: {
        const [onByte] = op.payload;
        const on = onByte !== 0;
        const rec = this.need(id, code);
        if (rec) this.setActive(rec, on);
        break;
      }
      case Op.SetText: {
        const [text] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          const label = this.labelOf(rec);
          // The first text of a node is its start, not a change to tell.
          if (label.textContent) this.announcer.changed(rec.el, text);
          // The label's one text node is changed in place: no node is made or dropped.
          const first = label.firstChild;
          if (first && first === label.lastChild && first.nodeType === Node.TEXT_NODE && text !== '') first.nodeValue = text;
          else label.textContent = text;
        }
        break;
      }
      case Op.SetColor: {
        const [packed] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.style.setProperty('--color', rgba(packed));
          rec.el.style.setProperty('--alpha', String(+((packed & 255) / 255).toFixed(4)));
        }
        break;
      }
      case Op.SetSprite: {
        const [sprite] = op.payload;
        const rec = this.need(id, code);
        if (rec) this.setSprite(rec, sprite);
        break;
      }
      case Op.SetFill: {
        const [fill] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.style.setProperty('--fill', String(fill));
          rec.el.classList.add('tv-filled');
        }
        break;
      }
      case Op.SetInteractable: {
        const [onByte] = op.payload;
        const on = onByte !== 0;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.classList.toggle('disabled', !on);
          if (on) rec.el.removeAttribute('aria-disabled');
          else rec.el.setAttribute('aria-disabled', 'true');
          if (rec.input) rec.input.disabled = !on;
        }
        break;
      }
      case Op.SetHitTest: {
        const [onByte] = op.payload;
        const on = onByte !== 0;
        const rec = this.need(id, code);
        if (rec) rec.el.classList.toggle('tv-hit', on);
        break;
      }
      case Op.Reparent: {
        const [parent, index] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          const to = parent === 0 ? null : this.need(parent, code);
          if (parent === 0 || to) {
            this.detach(rec);
            this.attach(rec, to, index);
            this.updatePaths(rec);
          }
        }
        break;
      }
      case Op.SetSibling: {
        const [index] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          const parent = rec.parent;
          this.detach(rec);
          this.attach(rec, parent, index);
        }
        break;
      }
      case Op.SetPosition: {
        const [x, y] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.style.setProperty('--x', String(x));
          rec.el.style.setProperty('--y', String(y));
          rec.el.classList.add('tv-positioned');
        }
        break;
      }
      case Op.SetSize: {
        const [w, h] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.style.setProperty('--w', String(w));
          rec.el.style.setProperty('--h', String(h));
          rec.el.classList.add('tv-sized');
          if (rec.line) this.fitLine(rec);
        }
        break;
      }
      case Op.SetRotation: {
        const [degrees] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.el.style.setProperty('--rot', String(degrees));
          rec.el.classList.add('tv-rotated');
        }
        break;
      }
      case Op.PlayClip: {
        const [name, length, speed, loopByte] = op.payload;
        const loop = loopByte !== 0;
        const rec = this.need(id, code);
        if (rec) this.playClip(rec, { name, length, speed, loop });
        break;
      }
      case Op.SetParam: {
        const [name, value] = op.payload;
        const rec = this.need(id, code);
        if (rec) this.setParam(rec, name, value);
        break;
      }
      case Op.SetInputValue: {
        const [value] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          const input = this.inputOf(rec);
          if (input.value !== value) input.value = value;
        }
        break;
      }
      case Op.SetFocus: {
        const [onByte] = op.payload;
        const on = onByte !== 0;
        const rec = this.need(id, code);
        if (rec) {
          const input = this.inputOf(rec);
          if (on) input.focus({ preventScroll: true });
          else input.blur();
        }
        break;
      }
      case Op.SetClass: {
        const [cls, onByte] = op.payload;
        const on = onByte !== 0;
        const rec = this.need(id, code);
        if (rec) this.setClass(rec, cls, on);
        break;
      }
      case Op.SetName: {
        const [name] = op.payload;
        const rec = this.need(id, code);
        if (rec) {
          rec.name = name;
          this.updatePaths(rec);
        }
        break;
      }
      case Op.SetLine: {
        const [width, loopByte, vertices] = op.payload;
        const loop = loopByte !== 0;
        const points = vertices.map(([x, y]) => `${x},${REFERENCE_HEIGHT - y}`);
        const rec = this.need(id, code);
        if (rec) this.setLine(rec, width, loop, points.join(' '));
        break;
      }
      case Op.SetAttr: {
        const [name, value] = op.payload;
        const rec = this.need(id, code);
        if (rec) this.setAttr(rec, name, value);
        break;
      }
      default: {
        // Every op of the engine's table has its case: a new one fails the type check here.
        const unhandled: never = op;
        console.error(`Thornvale: view op ${(unhandled as ViewOpRecord).code} is not applied.`);
      }
    }
  }

  // --- tree ----------------------------------------------------------------------------------

  private create(id: number, parentId: number, index: number, kind: string, name: string): void {
    if (this.nodes.has(id)) {
      console.error(`Thornvale: node ${id} created twice; the old one is replaced.`);
      this.destroy(this.nodes.get(id)!);
    }
    let parent: NodeRec | null = null;
    if (parentId !== 0) {
      parent = this.nodes.get(parentId) ?? null;
      if (!parent) console.error(`Thornvale: node ${id} created under unknown node ${parentId}; it goes on the stage.`);
    }
    const el = document.createElement('div');
    el.className = IDENT.test(kind) ? kind : 'node';
    el.dataset.id = String(id);
    const rec: NodeRec = {
      id,
      name,
      parent: null,
      children: [],
      el,
      label: null,
      input: null,
      line: null,
      attrs: new Map(),
      clip: null,
      clipHidden: false,
    };
    this.nodes.set(id, rec);
    this.attach(rec, parent, index);
    el.dataset.path = this.pathOf(rec);
  }

  private destroy(rec: NodeRec): void {
    this.detach(rec);
    rec.el.remove();
    const forget = (n: NodeRec) => {
      this.nodes.delete(n.id);
      if (this.dialogs.some((d) => d.rec === n)) this.dialogChanges.push([n, false]);
      for (const c of n.children) forget(c);
    };
    forget(rec);
  }

  private detach(rec: NodeRec): void {
    const list = rec.parent ? rec.parent.children : this.roots;
    const i = list.indexOf(rec);
    if (i >= 0) list.splice(i, 1);
    rec.parent = null;
  }

  private attach(rec: NodeRec, parent: NodeRec | null, index: number): void {
    const list = parent ? parent.children : this.roots;
    const at = Math.min(index, list.length);
    list.splice(at, 0, rec);
    rec.parent = parent;
    // Node children follow the node's own parts (label, field, line), which come first.
    const container = parent ? parent.el : this.stage;
    const next = list[at + 1];
    container.insertBefore(rec.el, next ? next.el : null);
  }

  private pathOf(rec: NodeRec): string {
    return rec.parent ? `${this.pathOf(rec.parent)}/${rec.name}` : rec.name;
  }

  private updatePaths(rec: NodeRec): void {
    rec.el.dataset.path = this.pathOf(rec);
    for (const c of rec.children) this.updatePaths(c);
  }

  /** The node parts that are not nodes go first, before any child node. */
  private addPart(rec: NodeRec, part: Element): void {
    const firstChild = rec.children[0];
    rec.el.insertBefore(part, firstChild ? firstChild.el : null);
  }

  private labelOf(rec: NodeRec): HTMLSpanElement {
    if (!rec.label) {
      rec.label = document.createElement('span');
      rec.label.className = 'tv-label';
      this.addPart(rec, rec.label);
    }
    return rec.label;
  }

  private inputOf(rec: NodeRec): HTMLInputElement {
    if (!rec.input) {
      const input = document.createElement('input');
      input.type = 'text';
      input.className = 'tv-field';
      input.setAttribute('autocomplete', 'off');
      input.setAttribute('autocorrect', 'off');
      input.setAttribute('autocapitalize', 'off');
      input.spellcheck = false;
      input.disabled = rec.el.classList.contains('disabled');
      rec.input = input;
      this.addPart(rec, input);
      for (const [name, value] of rec.attrs) this.applyInputAttr(input, name, value);
    }
    return rec.input;
  }

  // --- presentation ----------------------------------------------------------------------------

  private setActive(rec: NodeRec, on: boolean): void {
    rec.el.classList.toggle('tv-inactive', !on);
    if (rec.el.getAttribute('role') === 'dialog') this.dialogChanges.push([rec, on]);
    // Hiding an element ends its CSS animation, and showing it again would start it over; the
    // engine stopped every clip below a hidden object, so such a clip must not come back. Only noted
    // here: a pooled node is usually shown again with a new play of the same clip, which needs
    // nothing written at all (see settleHiddenClips).
    if (!on) this.noteHiddenClips(rec);
  }

  private noteHiddenClips(rec: NodeRec): void {
    if (rec.clip) {
      rec.clipHidden = true;
      this.hiddenClips.add(rec);
    }
    for (const c of rec.children) this.noteHiddenClips(c);
  }

  private shown(rec: NodeRec): boolean {
    for (let r: NodeRec | null = rec; r; r = r.parent) if (r.el.classList.contains('tv-inactive')) return false;
    return true;
  }

  /** After a buffer: a clip stopped by hiding whose node shows again without a new play is dropped. */
  private settleHiddenClips(): void {
    for (const rec of this.hiddenClips) {
      if (this.playedNow.has(rec)) {
        this.hiddenClips.delete(rec);
      } else if (!this.nodes.has(rec.id)) {
        this.hiddenClips.delete(rec);
      } else if (this.shown(rec)) {
        rec.clip = null;
        rec.clipHidden = false;
        rec.el.style.animation = '';
        this.hiddenClips.delete(rec);
      }
    }
    this.playedNow.clear();
  }

  private setClass(rec: NodeRec, cls: string, on: boolean): void {
    if (!IDENT.test(cls)) {
      console.warn(`Thornvale: class "${cls}" on node ${rec.id} is not a plain name and is ignored.`);
      return;
    }
    rec.el.classList.toggle(cls, on);
    if (cls === 'button') {
      // Keyboard users reach buttons with Tab and press them with Enter or Space (see input).
      if (on) {
        rec.el.setAttribute('role', 'button');
        rec.el.tabIndex = 0;
      } else {
        rec.el.removeAttribute('role');
        rec.el.removeAttribute('tabindex');
      }
    } else if (cls === 'input' && on) {
      this.inputOf(rec);
    } else if (cls === 'text' && on) {
      this.labelOf(rec);
    }
  }

  private setSprite(rec: NodeRec, sprite: string): void {
    if (!sprite) {
      rec.el.style.removeProperty('--sprite');
      rec.el.classList.remove('tv-sprite');
      return;
    }
    const path = sprite.split('/').map(encodeURIComponent).join('/');
    // An absolute address: a relative url() in a variable would resolve against the style sheet.
    const href = new URL(`${this.options.spriteFolder}${path}.svg`, document.baseURI).href;
    rec.el.style.setProperty('--sprite', `url("${href}")`);
    rec.el.classList.add('tv-sprite');
  }

  private playClip(rec: NodeRec, clip: Clip): void {
    const el = rec.el;
    const name = `clip-${clip.name}`;
    if (!IDENT.test(name)) {
      console.warn(`Thornvale: clip "${clip.name}" on node ${rec.id} is not a plain name and is not played.`);
      return;
    }
    const before = rec.clip;
    const wasHidden = rec.clipHidden;
    rec.clip = { ...clip };
    rec.clipHidden = false;
    this.playedNow.add(rec);
    if (before && before.name === clip.name && before.loop === clip.loop) {
      this.setClipSpeed(rec, clip.speed, before);
      // Hidden since its last play, the element has no animation: showing it starts one afresh.
      // Otherwise the running (or finished) animation goes back to its start. Either way no style
      // is written and no layout is forced.
      if (!wasHidden || this.shown(rec)) this.restartAnimation(el, name);
      return;
    }
    el.style.animationName = name;
    el.style.animationTimingFunction = 'linear';
    el.style.animationIterationCount = clip.loop ? 'infinite' : '1';
    el.style.animationFillMode = 'forwards';
    this.setClipSpeed(rec, clip.speed, null);
    // A play of another clip on a node that played before: the new name starts its own animation.
  }

  private restartAnimation(el: HTMLElement, name: string): void {
    for (const a of el.getAnimations()) {
      if (a instanceof CSSAnimation && a.animationName === name) {
        a.currentTime = 0;
        a.play();
        return;
      }
    }
  }

  /** Writes the duration and play state a speed gives, where they differ from those of before. */
  private setClipSpeed(rec: NodeRec, speed: number, before: Clip | null): void {
    if (!rec.clip) return;
    const duration = (c: Clip) => `${Math.max(0, c.speed > 0 ? c.length / c.speed : c.length)}s`;
    rec.clip.speed = speed;
    const el = rec.el;
    if (!before || duration(rec.clip) !== duration(before)) el.style.animationDuration = duration(rec.clip);
    if (!before || before.speed > 0 !== speed > 0) el.style.animationPlayState = speed > 0 ? 'running' : 'paused';
  }

  private setParam(rec: NodeRec, name: string, value: number): void {
    if (!IDENT.test(name)) {
      console.warn(`Thornvale: parameter "${name}" on node ${rec.id} is not a plain name and is ignored.`);
      return;
    }
    rec.el.style.setProperty(`--param-${name}`, String(value));
    if (name === 'speed' && rec.el.classList.contains('anim') && rec.clip) this.setClipSpeed(rec, value, { ...rec.clip });
  }

  private setLine(rec: NodeRec, width: number, loop: boolean, points: string): void {
    const wanted = loop ? 'polygon' : 'polyline';
    if (!rec.line || rec.line.localName !== wanted) {
      let svg = rec.el.querySelector(':scope > svg.tv-line');
      if (!svg) {
        svg = document.createElementNS(SVG_NS, 'svg');
        svg.setAttribute('class', 'tv-line');
        svg.setAttribute('viewBox', `0 0 ${REFERENCE_WIDTH} ${REFERENCE_HEIGHT}`);
        svg.setAttribute('preserveAspectRatio', 'none');
        this.addPart(rec, svg);
      }
      rec.line?.remove();
      rec.line = document.createElementNS(SVG_NS, wanted);
      svg.appendChild(rec.line);
    }
    rec.line.setAttribute('points', points);
    rec.line.setAttribute('stroke-width', String(width));
    this.fitLine(rec);
  }

  // A line on a node with a size is drawn in that node's own box, its points measured from the
  // node's centre, so it moves and turns with the node; any other line spans the stage.
  private fitLine(rec: NodeRec): void {
    const svg = rec.line?.ownerSVGElement;
    if (!svg) return;
    const sized = rec.el.classList.contains('tv-sized');
    svg.classList.toggle('tv-own', sized);
    if (!sized) return;
    const w = Number(rec.el.style.getPropertyValue('--w')) || 0;
    const h = Number(rec.el.style.getPropertyValue('--h')) || 0;
    svg.setAttribute('viewBox', `${-w / 2} ${REFERENCE_HEIGHT - h / 2} ${w} ${h}`);
  }

  private setAttr(rec: NodeRec, name: string, value: string): void {
    rec.attrs.set(name, value);
    const accessible = ACCESSIBLE[name];
    if (accessible) {
      if (accessible.values && !accessible.values.test(value)) {
        console.warn(`Thornvale: ${name} "${value}" on node ${rec.id} is not one the page knows; ignored.`);
      } else if (value === '' && name !== 'label') {
        rec.el.removeAttribute(accessible.attribute);
      } else {
        rec.el.setAttribute(accessible.attribute, value);
      }
      return;
    }
    if (name === 'scroll') {
      // Normalised like the engine's scroll view: 1 is the top, 0 the bottom.
      const v = Math.min(1, Math.max(0, Number(value) || 0));
      const el = rec.el;
      requestAnimationFrame(() => {
        el.scrollTop = (1 - v) * Math.max(0, el.scrollHeight - el.clientHeight);
      });
      return;
    }
    if (rec.input) {
      if (this.applyInputAttr(rec.input, name, value)) return;
    } else if (name === 'placeholder' || name === 'inputmode' || name === 'maxlength') {
      return; // applied when the field is made
    }
    if (!/^[a-z][a-z0-9-]*$/.test(name)) {
      console.warn(`Thornvale: attribute "${name}" on node ${rec.id} is not a plain name and is ignored.`);
      return;
    }
    rec.el.setAttribute(`data-${name}`, value);
  }

  private applyInputAttr(input: HTMLInputElement, name: string, value: string): boolean {
    switch (name) {
      case 'placeholder':
        input.placeholder = value;
        return true;
      case 'inputmode':
        input.inputMode = value;
        return true;
      case 'maxlength': {
        const n = Number(value);
        if (Number.isInteger(n) && n > 0) input.maxLength = n;
        else input.removeAttribute('maxlength');
        return true;
      }
      default:
        return false;
    }
  }
}
